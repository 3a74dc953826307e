// A main window for the Calculate command made of a text for each box and a log of what it
// showed.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/calculate.h"

namespace tessavel::testing_support {

struct Shown {
  std::string prompt;  // "BEEP" for the beep
  std::optional<int> flags;
  std::optional<std::string> title;
  friend bool operator==(const Shown&, const Shown&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& shown) {
  out << '"' << shown.prompt << "\" flags=";
  if (shown.flags)
    out << *shown.flags;
  else
    out << "none";
  return out << " title=" << (shown.title ? '"' + *shown.title + '"' : std::string("none"));
}

class FakeCalculateWindow : public CalculateWindow {
 public:
  // The three values that Calculate reads; any other box of the window is empty.
  FakeCalculateWindow(std::string from, std::string to, std::string span) {
    boxes[Box::FromDate] = std::move(from);
    boxes[Box::ToDate] = std::move(to);
    boxes[Box::Span] = std::move(span);
  }

  std::string BoxText(Box box) const override { return boxes[box]; }
  void SetBoxText(Box box, const std::string& text) override {
    boxes[box] = text;
    writes.push_back(box);
  }
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override {
    shown.push_back(
        {std::string(prompt), flags, title ? std::optional<std::string>(*title) : std::nullopt});
  }
  void Beep() override { shown.push_back({"BEEP", std::nullopt, std::nullopt}); }

  PerBox<std::string> boxes;
  std::vector<Box> writes;
  std::vector<Shown> shown;
};

}  // namespace tessavel::testing_support
