/*
 * Passes each file to the rule of its place and finishes the previous rule before another takes
 * over.
 */
#include "iconlist/rule_by_place.h"

RuleByPlace::RuleByPlace(std::vector<Place> places, IconFileRule& otherwise)
    : places_(std::move(places)), otherwise_(otherwise) {}

IconFileRule& RuleByPlace::RuleOf(const std::string& path) const {
  // The first matching root wins, so a root inside another must stand before it.
  for (const Place& place : places_) {
    if (path.starts_with(place.root)) return place.rule;
  }
  return otherwise_;
}

IconFileRule::Verdict RuleByPlace::Examine(const std::string& path, IconListWriter* list) {
  IconFileRule& rule = RuleOf(path);
  if (last_ != nullptr && last_ != &rule) last_->Finish(list);
  last_ = &rule;
  return rule.Examine(path, list);
}

void RuleByPlace::Finish(IconListWriter* list) {
  if (last_ != nullptr) last_->Finish(list);
  last_ = nullptr;
}
