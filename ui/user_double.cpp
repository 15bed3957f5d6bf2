#include "ui/user_double.h"

#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/doubles.h"
#include "core/prompts.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"
#include "ui/call_entry.h"

namespace kestrix {

namespace {

void Refuse()
{
    HumanDblEnteredF = true;
    InvalidEntryFlash();
}

void AfterDouble()
{
    ClearContinuePrompt();
    ShowContinuePrompt(false);
    Plat().RepaintFromBackBuffer();
    IncSideRound();
    HumanCallDoneF = true;
}

bool ContractNotDoubled() { return Auction.Contract.By != 'D' && Auction.Contract.By != 'Z'; }

} // namespace

void RecordUserTakeoutDouble()
{
    HumanDblF = true;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    AfterDouble();
}

void RecordUserPenaltyDouble()
{
    HumanDblF = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
    if (Auction.DblFactor == 4) {
        CallFlags[3] = false;
        Auction.Contract.By = 'Z';
    } else {
        Auction.Contract.By = 'D';
    }
    StoreSideLastCall(Auction.Contract);
    AfterDouble();
}

void CheckUserDouble()
{
    const WideChar partner = PartnerLetter();
    const WideChar by = Auction.Contract.By;
    // A contract made by partner is recognised by its bidder, or, once
    // doubled, by the last bid's maker.
    const bool partnersContract = by == partner || ((by == 'D' || by == 'Z') && Auction.LastBid.By == partner);
    if (partnersContract && LastDoubler != '0' && LastDoubler != ' ' && LastDoubler != partner &&
        LastDoubler != 'S') {
        RecordUserPenaltyDouble();
        return;
    }
    if (CallFlags[2] && CallFlags[3]) return Refuse();
    if (by == 'Z') return Refuse();
    if (partnersContract) return Refuse();
    if (LastDoubler != partner && OppRound() != 0 && LastDoubler != 'S') {
        RecordUserPenaltyDouble();
        return;
    }
    if (CallFlags[1]) return Refuse();
    RecordUserPenaltyDouble();
}

void HandleUserDouble()
{
    // Take-out: the user has not passed, the contract stands undoubled at
    // the two level or lower and its last bid is a suit bid.
    if (!HasPassed() && ContractNotDoubled() && Auction.Contract.Level <= '2' && Auction.LastBid.By != 'D' &&
        Auction.LastBid.Strain != 't') {
        RecordUserTakeoutDouble();
        return;
    }
    CheckUserDouble();
}

} // namespace kestrix
