// A scan over places of more than one sort, each sort of place with its own
// icon rule: a file is examined by the rule of the place it lies in.
#pragma once

#include <string>
#include <vector>

#include "iconlist/scan.h"

class RuleByPlace final : public IconFileRule {
 public:
  struct Place {
    std::string root;  // ends in its separator
    IconFileRule& rule;
  };
  // A file below none of the places is examined by otherwise.
  RuleByPlace(std::vector<Place> places, IconFileRule& otherwise);

  // When the file's rule is another than the last file's, that rule's
  // held-back records are written first, so the list keeps the order in
  // which the scan walked the places.
  Verdict Examine(const std::string& path, IconListWriter* list) override;
  void Finish(IconListWriter* list) override;

 private:
  IconFileRule& RuleOf(const std::string& path) const;

  std::vector<Place> places_;
  IconFileRule& otherwise_;
  IconFileRule* last_ = nullptr;  // the rule of the last file examined
};
