// A main window for the Calculate command made of three strings and a log of what it showed.
#pragma once

#include <array>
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
  FakeCalculateWindow(std::string from, std::string to, std::string span)
      : boxes{std::move(from), std::move(to), std::move(span)} {}

  std::string BoxText(Box box) const override { return boxes[Index(box)]; }
  void SetBoxText(Box box, const std::string& text) override {
    boxes[Index(box)] = text;
    writes.push_back(box);
  }
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override {
    shown.push_back(
        {std::string(prompt), flags, title ? std::optional<std::string>(*title) : std::nullopt});
  }
  void Beep() override { shown.push_back({"BEEP", std::nullopt, std::nullopt}); }

  static std::size_t Index(Box box) { return static_cast<std::size_t>(box); }

  std::array<std::string, 3> boxes;
  std::vector<Box> writes;
  std::vector<Shown> shown;
};

}  // namespace tessavel::testing_support
