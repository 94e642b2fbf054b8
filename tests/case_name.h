// Readable names for the cases of parameterised tests, as the test listing
// shows them: a case's `name`, or the names of a combination's parts joined
// by "_". Names are letters, digits and underscores, unique in their suite.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

// A text to test with and the name of its case.
struct NamedText {
  std::string name;
  std::string text;
};

template <typename Case>
std::string CaseNameOf(const Case& c) {
  return c.name;
}

template <typename... Parts>
std::string CaseNameOf(const std::tuple<Parts...>& parts) {
  return std::apply(
      [](const auto&... part) {
        std::string joined;
        ((joined += (joined.empty() ? "" : "_") + CaseNameOf(part)), ...);
        return joined;
      },
      parts);
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
  template <typename Param>
  std::string operator()(const testing::TestParamInfo<Param>& info) const {
    return CaseNameOf(info.param);
  }
};
