// The defender's third-hand card after the dummy has played second.
#pragma once

namespace kestrix {

void DefThirdCdAfterDummy(bool& Decided);

} // namespace kestrix
