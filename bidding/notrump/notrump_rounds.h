// The notrump rounds' own small deciders.
#pragma once

namespace kestrix {

// The answer to partner's 5NT: 6NT or 7NT by the queens and better held.
void NT5ResponderRules();

} // namespace kestrix
