#include "flow/user_call_process.h"

#include "core/alert_flags.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/bid_alerts.h"
#include "flow/user_call_rounds.h"
#include "platform/platform.h"

namespace kestrix {

namespace {

UserCallView view;

bool IsMinor(WideChar s) { return s == 'c' || s == 'd'; }

} // namespace

// The snapshot, in the order the side's state is read.
void TakeUserCallView()
{
    SideFirstBid(view.B1);
    SideLastCall(view.LC);
    GetSideFlag(view.SideFlag);
    view.Stage = SideSlamStage();
    view.Agreed = SideAgreedSuit();
    OppFirstBid(view.O1);
    SideSecondBid(view.B2);
    view.Jump = false;
    SideThirdBid(view.B3);
    view.CueBid = SideCueBid();
    view.JumpShifted = HasJumpShifted();
    LevelFixedF = false;
    SideFifthBid(view.B5);
    SideFourthBid(view.B4);
}

namespace {

// A side already deep in cue bids drops them when the user asks for aces.
void ResetCueBidsForAceAsk()
{
    const TCallRec& u = HumanBid;
    if (view.CueBid && IsConvOn("BlackWoodF") && u.Level == '4' && u.Strain == 't') ClearSideCueBid();
}

// Six of a new minor with a strain agreed and no ace ask of the side in
// clubs: the user's Malowan force.
void MarkMalowanForce()
{
    const TCallRec& u = HumanBid;
    const bool clubAsk = (BlackwoodAsker == view.B2.By && view.B2.Strain == 'c') ||
                         (BlackwoodAsker == view.B1.By && view.B3.Strain == 'c');
    if (Prefs.Advanced && view.Agreed != 'b' && IsConvOn("BlackWoodF") && view.Stage == '0' && u.Level == '6' &&
        IsMinor(u.Strain) && u.Strain != view.Agreed && u.Strain != view.B1.Strain && !clubAsk)
        MalowanBidder = 'S';
}

// A six-level minor while the side's force stands shows the box; any other
// answer ends a force that North bid.
void CloseMalowanForce()
{
    const TCallRec& u = HumanBid;
    if (!Prefs.Advanced || view.Agreed == 'b' || !IsConvOn("BlackWoodF")) return;
    if ((MalowanBidder != 'S' && MalowanBidder != 'N') || u.Strain == 't') return;
    if (u.Level == '6' && IsMinor(u.Strain) && u.Strain != view.Agreed) {
        Plat().RepaintFromBackBuffer();
        if (!Prefs.HaltConvAlertF) ShowBidAlertsForm();
    } else if (MalowanBidder != 'S') {
        MalowanBidder = ' ';
    }
}

} // namespace

const UserCallView& CurrentUserCallView() { return view; }

void ProcessHumanCall()
{
    TakeUserCallView();
    ResetCueBidsForAceAsk();
    MarkMalowanForce();
    bool ended = false;
    switch (SideRound()) {
    case 1: InterpretHumanCall1(); break;
    case 2: InterpretHumanCall2(); break;
    case 3: ended = InterpretSideThirdBid(); break;
    case 4: ended = InterpretSideFourthBid(); break;
    case 5: InterpretSideFifthBid(); break;
    default: ended = InterpretLateUserCall(); break;
    }
    if (!ended) CloseMalowanForce();
}

} // namespace kestrix
