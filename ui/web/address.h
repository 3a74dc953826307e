// The boxes in the page's address, so that a result can be bookmarked or shared:
// "?from=12%2F01%2F1997&to=&span=30" in, and out after Calculate.
//   BoxesFromQuery   what the query gives each box, as typed text: each box's parameter
//                    (kBoxTable: "from", "to", "span"), percent escapes and "+" (a blank) decoded;
//                    the first of a name counts. A box whose parameter is missing, or holds an
//                    invalid escape ("%zz",
//                    "%4") or a control character, is given nothing (it keeps its start-up
//                    text). "?span=6%20months" gives the Span box "6 months".
//   QueryOfBoxes     the query for the three texts: "?from=12/01/1997&to=&span=6%20months"; all but
//                    letters, digits, "-._~" and "/" is percent-escaped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/boxes.h"

namespace tessavel::web {

PerBox<std::optional<std::string>> BoxesFromQuery(std::string_view query);
std::string QueryOfBoxes(const PerBox<std::string>& texts);

}  // namespace tessavel::web
