// The continuation's answers to partner's minor-suit opening, mostly without
// a suit from the opponents: a major with eleven over an overcall, the cue
// bid or notrump with a stopper, and for a balanced hand without a four-card
// major the notrump jumps, the minor raises (inverted or not), new minors
// and the two-level answers played with strong two-bids.
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using namespace continuation;

using Rule = RuleOf<ContinuationFrame>;

bool InvertedMinors() { return IsConvOn("VelInvMinorR"); }
// Their first bid is a suit and the hand holds fewer than five of it.
bool FewInTheirSuit(const ContinuationFrame& f)
{
    return f.OppFirst.Strain != 't' && f.OppFirst.Strain != ' ' && !Holds(OppFirstBidSuit(), 5);
}

bool FiveCardMajorWithEleven(ContinuationFrame& f)
{
    if (!SideHasNoOvercaller() || f.SideFirst.Strain >= 'h' || f.OppLastSuitCh == ' ' || !FewInTheirSuit(f)) return false;
    if (TotalPts != 11 || !HasFirmStopper(true) || ContractLevelChar() != '1' || f.LongSuitLen < 5 || f.LongSuitNo < 1 ||
        f.LongSuitNo > 2 || f.LongSuitCh <= f.OppFirst.Strain)
        return false;
    Auction.NewLevel = '1';
    SetSideCallFlag();
    return DecideContinuation(f, f.LongSuitCh);
}

bool CueBidOfMajorOvercall(ContinuationFrame& f)
{
    if (!SideHasNoOvercaller() || f.SideFirst.Strain >= 'h' || f.OppLastSuitCh < 'h' || f.OppLastSuitCh > 's') return false;
    if (OppMadeTakeoutDbl() || f.OppFirst.Strain == 't' || Holds(OppFirstBidSuit(), 4) || HCP < 12) return false;
    if (!(Is4432() || Shape4333()) || ContractLevelChar() != '1') return false;
    Auction.NewLevel = '1';
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    f.OwnLevel = true;
    return DecideContinuation(f, f.OppLastSuitCh);
}

bool NotrumpOverOvercallOfMinor(ContinuationFrame& f)
{
    if (!SideHasNoOvercaller() || f.SideFirst.Strain >= 'h' || f.OppLastSuitCh == ' ' || !FewInTheirSuit(f)) return false;
    if (!((TotalPts == 11 && HasFirmStopper(true)) || TotalPts == 12 || (TotalPts >= 11 && Shape4333()))) return false;
    if (TotalPts >= 13 || ContractLevelChar() != '1' || !(HasFirmStopper(true) || HasTopJackThreeInOppSuit())) return false;
    if (IsPassedHand() && HCP < 11 && LhoIsPassedHand()) {
        Auction.NewLevel = '1';
    } else {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    return DecideContinuation(f, 't');
}

// Partner's minor with nobody else bidding and 11 or 12 HCP: always decides.
void ElevenOrTwelveOverPartnersMinor(ContinuationFrame& f)
{
    const WideChar first = f.SideFirst.Strain;
    if (ContractLevelChar() == '1' && !IsConvOn("ACOLF")) {
        if (first == 'c' && DiamondLen >= 4 && HandRank(kDiamonds, 1) >= kJack && ClubLen < 4) {
            DecideContinuation(f, 'd');
            return;
        }
        if (first == 'd' && f.LongSuitNo == kClubs && ClubLen >= 5 && !(f.LongSuitLen <= 7 && CountStoppedSuits(true) >= 3)) {
            DecideContinuation(f, 'c');
            MarkSideTwoOverOne();
            return;
        }
    }
    if (HCP >= 12 && CountStoppedSuits(true) >= 2 && f.LongSuitNo > 0 && !HasStopper(f.LongSuitNo) && Shape4333()) {
        Auction.NewLevel = '3';
        DecideContinuation(f, 't');
        return;
    }
    const bool invertedHand = (first == 'c' && ClubLen >= 5) || (first == 'd' && DiamondLen >= 4);
    if (f.OppLastSuitCh == ' ' && !IsPassedHand() && first == 'd' && f.SideFirst.Level == '1' && HCP <= 12 &&
        InvertedMinors() && CountStoppedSuits(true) >= 3 && SpadeLen < 4 && HeartLen < 4 && ContractLevelChar() == '1' && !invertedHand) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
        DecideContinuation(f, 't');
        return;
    }
    if (f.OppLastSuitCh == ' ' && ContractLevelChar() == '1' && InvertedMinors() && invertedHand && !IsConvOn("ACOLF")) {
        DecideContinuation(f, f.SideLast.Strain);
        if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        SetSideAgreedSuit(f.Strain);
        return;
    }
    const bool longSupport = (first == 'c' && ClubLen >= 6) || (first == 'd' && DiamondLen >= 5);
    if (f.OppLastSuitCh == ' ' && ContractLevelChar() == '1' && TotalPts >= 13 && HCP <= 15 && longSupport && !IsConvOn("ACOLF") &&
        !InvertedMinors()) {
        DecideContinuation(f, f.SideLast.Strain);
        SetSideAgreedSuit(f.Strain);
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return;
    }
    if (f.OppLastSuitCh == ' ' && !InvertedMinors() && f.SideFirst.Level == '1' && f.LongSuitNo >= 3 && TotalPts >= 12 &&
        CountStoppedSuits(true) >= 3 && SpadeLen < 4 && HeartLen < 4 && f.LongSuitLen < 6) {
        if (HCP < 15) {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        } else {
            Auction.NewLevel = '3';
        }
        DecideContinuation(f, 't');
        return;
    }
    if (f.OppLastSuitCh == ' ' && ContractLevelChar() == '1' && TotalPts >= 13 && f.LongSuitNo == kClubs && ClubLen >= 5 && first == 'd' &&
        !IsPassedHand()) {
        Auction.NewLevel = '1';
        DecideContinuation(f, 'c');
        MarkSideTwoOverOne();
        return;
    }
    DecideContinuation(f, 't');
    if (Prefs.Basic && IsConvOn("TwoStrongBidF")) {
        f.Strain = first == 'c' ? 'd' : 'c';
        SetSideCallFlag();
        return;
    }
    MarkJumpShift('t');
    Auction.NewLevel = '2';
}

bool PartnersMinorNobodyElse(ContinuationFrame& f)
{
    if (f.SideFirst.Strain >= 'h' || !Prefs.Advanced || !SideHasNoOvercaller() || f.OppLastSuitCh != ' ' || HCP < 11 ||
        HCP > 12)
        return false;
    ElevenOrTwelveOverPartnersMinor(f);
    return true;
}

bool PassAfterPartnersOvercall(ContinuationFrame& f)
{
    if (f.OppLastSuitCh == ' ' || ContractLevelChar() < '3' || SideOvercaller() != PartnerLetter() || f.SideFirst.Strain < 'h' ||
        TotalPts >= 13 || f.Len >= 4)
        return false;
    f.PassWanted = true;
    f.Ended = true;
    return true;
}

bool MinorOverPartnersMajor(ContinuationFrame& f)
{
    if (f.OppLastSuitCh == ' ' || f.SideFirst.Strain < 'h' || TotalPts < 10 || TotalPts >= 13) return false;
    const bool clubs = ClubLen >= 4 && HandRank(kClubs, 1) >= kJack && f.OppLastSuitCh != 'c' && f.OppFirst.Strain != 'c';
    const bool diamonds = DiamondLen >= 4 && HandRank(kDiamonds, 1) >= kJack && f.OppLastSuitCh != 'd' && f.OppFirst.Strain != 'd';
    if (!clubs && !diamonds) return false;
    if (LeadDirDbl && TransferDoneF && f.SideLast.By == 'D') return false;
    Auction.NewLevel = '1';
    return DecideContinuation(f, clubs ? 'c' : 'd');
}

bool DiamondsOverOneClub(ContinuationFrame& f)
{
    if (f.SideFirst.Strain != 'c' || ContractLevelChar() != '1' || HCP < 13 || f.OppLastSuitCh != ' ' || f.LongSuitLen < 5 ||
        f.LongSuitNo != kDiamonds)
        return false;
    return DecideContinuation(f, 'd');
}

bool TwoLevelNotrumpWithStrongTwos(ContinuationFrame& f)
{
    if (!IsConvOn("TwoStrongBidF") || f.SideFirst.Strain > 'd' || ContractLevelChar() != '1' || HCP < 13 || HCP >= 19 || f.OppLastSuitCh != ' ')
        return false;
    if (f.StopperCount < 3) return false;
    if (HCP >= 16) {
        Auction.NewLevel = '3';
    } else {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    }
    SetSideCallFlag();
    SetSideFlag(true);
    return DecideContinuation(f, 't');
}

} // namespace

void BalancedAnswersToPartnersMinor(ContinuationFrame& f)
{
    static const Rule kFirstRules[] = {FiveCardMajorWithEleven, CueBidOfMajorOvercall, NotrumpOverOvercallOfMinor};
    RunWhileOpen(f, ContinuationOpen, kFirstRules);
    // The rest is for balanced hands without a four-card major.
    if (f.Done || SpadeLen >= 4 || HeartLen >= 4 || !IsBalanced()) return;
    static const Rule kBalancedRules[] = {
        PartnersMinorNobodyElse, PassAfterPartnersOvercall, MinorOverPartnersMajor, DiamondsOverOneClub,
        TwoLevelNotrumpWithStrongTwos,
    };
    RunWhileOpen(f, ContinuationOpen, kBalancedRules);
}

} // namespace kestrix
