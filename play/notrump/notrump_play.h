// Notrump card play: the lead routine of notrump contracts.
#pragma once

namespace kestrix {

void NTLeadDispatch(bool& Decided);

} // namespace kestrix
