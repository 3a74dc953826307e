// The boxes in the page's address, so that a question can be bookmarked or shared and answered
// again when the link is opened: "?from=12%2F01%2F1997&span=30" in, and, after Calculate, the
// boxes that it read ("?from=today&span=90%20days" answers for the day it is opened on). A date
// in numbers travels as yyyy-mm-dd, and means the same day in every country.
//   BoxesFromQuery   what the query gives each box, as typed text: each box's parameter
//                    (kBoxTable: "from", "to", "span"), percent escapes and "+" (a blank) decoded;
//                    the first of a name counts. A box whose parameter is missing, or holds an
//                    invalid escape ("%zz",
//                    "%4") or a control character, is given nothing (it keeps its start-up
//                    text). "?span=6%20months" gives the Span box "6 months". A date box's
//                    date in numbers is shown in the reader's order (core/link_dates.h):
//                    "?from=2026-12-25" gives "25/12/2026" to a reader who writes the day first.
//   QueryOfBoxes     the query for the boxes given a text, in the table's order:
//                    "?from=1997-12-01&span=6%20months", a date box's date in numbers as
//                    yyyy-mm-dd; all but letters, digits, "-._~" and "/" is percent-escaped.
//                    With no box given, the empty query.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/boxes.h"
#include "services/settings.h"

namespace tessavel::web {

// A date in numbers is read and shown in the settings' form.
PerBox<std::optional<std::string>> BoxesFromQuery(std::string_view query, const Settings& settings);
std::string QueryOfBoxes(const PerBox<std::optional<std::string>>& texts, const Settings& settings);

}  // namespace tessavel::web
