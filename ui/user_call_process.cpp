#include "ui/user_call_process.h"

namespace kestrix {

// The rules that give the user's call its conventional meaning come later.
void ProcessHumanCall() {}

} // namespace kestrix
