// The present in a browser: its clock and its time zone, from JavaScript's Date. The C library
// there keeps whole seconds in 32 bits, which run out in January 2038, and reads no zone.
#pragma once

namespace tessavel::web {

// From now on the services read the present from the browser.
void UseBrowserClock();

}  // namespace tessavel::web
