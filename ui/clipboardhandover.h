// What the user copied from the program outlives it: where the program owns the desktop's clipboard at
// its end, the clipboard's contents are handed to the desktop's clipboard manager (on X11 the owner of
// the CLIPBOARD_MANAGER selection, asked to convert it to SAVE_TARGETS), as Qt does when its
// application object goes, which the program's end never destroys. The request goes out on an X
// connection of its own; the application's serves the manager's requests for the contents meanwhile.
//
// GUI thread only, while the application object exists: it runs the event loop until the manager has
// answered or the bound has passed, user input held back.
#pragma once

#include <chrono>

class ClipboardHandover {
public:
    enum class Result {
        NotOwned,   // nothing to hand over: the program owns no clipboard (or runs on no X display)
        NoDisplay,  // its display cannot be reached any more
        NoManager,  // no clipboard manager runs: the contents go with the program
        Saved,      // the manager took the contents
        Refused,    // the manager answered without taking them
        TimedOut,   // no answer within the bound
    };

    // Hands the clipboard over, until `until` at most.
    static Result HandOver(std::chrono::steady_clock::time_point until);
    static const char* Name(Result result);
};
