// The context menu of a label whose text can be selected: a QLabel offers one only for a link,
// and a line that people select to copy needs one at the right-click too.
#pragma once

class QLabel;

namespace tessavel::qt {

// On a right-click (or the menu key) the label shows Copy, enabled while text is selected, and
// Select All, with the keys that do the same beside them.
void OfferCopyMenu(QLabel& label);

}  // namespace tessavel::qt
