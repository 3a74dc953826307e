// The window tables and the box table as JSON, for the tests that drive the program from outside
// (a screen reader, the browsers): they read the order, the names and the boxes from here
// instead of writing them out again.
//   {"main": {"name": "Form1", "caption": "...",
//             "controls": [{"name": "Label1", "kind": "label", "caption": "Tessavel",
//                           "accessibleName": "Tessavel", "labels": "", "live": false}, ...],
//             "tabOrder": ["txtFromDate", ...]},
//    "about": {...},
//    "boxes": [{"control": "txtFromDate", "parameter": "from", "saidAs": "From",
//               "caption": "From Date"}, ...]}
// The controls are in reading order (layout::ReadingOrder); a control's accessible name is its
// caption, a box's the caption of the label that names it, the picture's its description, the
// About window's credit line the one its Load leaves (with the sign ©). A live label is a status
// line, whose text the program writes.
#pragma once

#include <string>

namespace tessavel {

std::string TablesJson();

}  // namespace tessavel
