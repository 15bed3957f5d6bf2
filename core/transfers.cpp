#include "core/transfers.h"

#include "core/conventions.h"
#include "core/sides.h"

namespace kestrix {

WideChar TransferSuitOf(bool useLastBid)
{
    TCallRec call = kEmptyCall;
    if (useLastBid)
        call = Auction.LastBid;
    else
        SideLastCall(call);
    if (call.By == 'Z' && (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF"))) return 'c';
    switch (call.Strain) {
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    case 't': return 'd';
    default: return 'b';
    }
}

WideChar SideTransferStrain()
{
    TCallRec second;
    SideSecondBid(second);
    if (second.By == 'Z') return 'c';
    switch (second.Strain) {
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    case 't': return 'd';
    default: return 'b';
    }
}

} // namespace kestrix
