// Whether the side's defence to their 1NT lets the late call pass.
#include "bidding/common/reads.h"
#include "bidding/notrump/entries.h"

namespace kestrix {

void DefenceContinuation(bool& passWanted)
{
    if (IsConvOn("CappellettiF") || IsConvOn("AstroF") || IsConvOn("D_O_N_TF") || IsConvOn("BrozelF") ||
        (IsConvOn("Transf_overF") && ContractLevelChar() >= '5'))
        passWanted = true;
}

} // namespace kestrix
