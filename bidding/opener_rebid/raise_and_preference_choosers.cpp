#include "bidding/opener_rebid/raise_and_preference_choosers.h"

#include "bidding/common/auction_predicates.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "core/auction_record.h"

namespace kestrix {

void RaisePartnerLastSuit(bool& decided, WideChar& strain)
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    strain = last.Strain;
    Auction.NewLevel = '1';
    SetSideAgreedSuit(strain);
    // The jump is for a minor only: a last call without a strain gets no
    // level of its own.
    if (AdjPts >= 9 && ContractLevelChar() <= '3' && PartnerHoldsContract() && IsMinorStrain(strain) &&
        PartnerJumpShifted()) {
        Auction.NewLevel = ContractLevelPlus(2);
        MarkSideJumpBid();
    }
    decided = true;
    LevelFixedF = true;
}

namespace {

// What the preference rows read, loaded once.
struct PreferenceValues {
    TCallRec First = kEmptyCall;
    TCallRec Last = kEmptyCall;
    i32 FirstLen = 0;
    i32 LastLen = 0;
};

void RebidFirstBidSuit(const PreferenceValues& p, bool& decided, WideChar& strain)
{
    Auction.NewLevel = '1';
    strain = p.First.Strain;
    if (p.First.By == PartnerLetter()) SetSideAgreedSuit(strain);
    decided = true;
    LevelFixedF = true;
}

// Partner's major or notrump after their overcall with equal lengths in the
// two suits and a minor first.
bool EqualLengthsPartnerMajor(const PreferenceValues& p)
{
    return OppOvercaller() != ' ' && p.FirstLen == p.LastLen && p.First.Strain < 'h' && PartnerLastCallStrain() >= 'h';
}

} // namespace

void RaiseOrRebidFirstSuit(bool& decided, WideChar& strain)
{
    PreferenceValues p;
    LenInSideLastCallSuit(p.LastLen);
    SideLastCall(p.Last);
    SideFirstBid(p.First);
    p.FirstLen = LenInSideFirstBidSuit();
    const WideChar level = ContractLevelChar();

    if (EqualLengthsPartnerMajor(p) && PartnerHoldsContract()) {
        PassChosenF = true;
        return;
    }
    if (EqualLengthsPartnerMajor(p)) {
        RaisePartnerLastSuit(decided, strain);
    } else if (p.Last.By == 'Z' && !RhoHasPassed()) {
        ConsiderPenaltyDouble(decided);
    } else if (p.First.Strain >= 'h' && p.LastLen <= p.FirstLen + 1) {
        RebidFirstBidSuit(p, decided, strain);
    } else if (SideOvercaller() == PartnerLetter() && p.FirstLen < p.LastLen && PartnerHoldsContract() && level >= '3' &&
               AdjPts < 6) {
        if (p.FirstLen < p.LastLen - 1 || ContractStrain() >= p.First.Strain) {
            PassChosenF = true;
            return;
        }
        RebidFirstBidSuit(p, decided, strain);
    } else if (p.FirstLen < p.LastLen) {
        RaisePartnerLastSuit(decided, strain);
        // The raise becomes a pass request once the contract is at five, or
        // at four in the raised strain.
        if (level > '4' || (level == '4' && ContractStrain() == strain)) {
            PassChosenF = true;
            return;
        }
    } else if (PartnerHoldsContract() && AdjPts < 10 && level == '3') {
        RebidFirstBidSuit(p, decided, strain);
    } else if (SideOvercaller() == ' ' && PartnerHoldsContract() && IsOneNotrump(CurrentContract()) && HCP < 9 &&
               IsBalanced()) {
        PassChosenF = true;
        return;
    }
    if (strain != 'b') SetSideAgreedSuit(strain);
}

namespace {

// What the rows of the rebid without an agreed suit read, loaded once.
struct UnagreedValues {
    TCallRec Second = kEmptyCall;
    TCallRec Third = kEmptyCall;
    i32 SecondLen = 0;
    i32 LastLen = 0;
    WideChar OppLast = ' ';
};

bool OppLastBlank(const UnagreedValues& u) { return LetterIsNone(u.OppLast); }

// Their last suit held well enough for notrump or for the third strain.
bool TheirSuitHeld(const UnagreedValues& u)
{
    return OppLastBlank(u) || HasFirmStopper(true) || (OppAgreedSuit() == 'b' && StopsOppSuit(true));
}

} // namespace

void RebidWithoutAgreedSuit(bool& decided, bool& stop, WideChar& strain)
{
    if (SideAgreedSuit() != 'b') return;
    UnagreedValues u;
    SideSecondBid(u.Second);
    SideThirdBid(u.Third);
    u.SecondLen = LenInSideSecondBidSuit();
    LenInSideLastCallSuit(u.LastLen);
    u.OppLast = OppLastSuit();
    const i32 longLen = LongestSuitLen();
    const i32 longSuit = LongestSuit();
    const WideChar longLetter = longSuit > 0 ? SuitToLetter(longSuit) : 'b';
    const bool thirdBySecond = u.Third.By == u.Second.By;

    // A row's strain decides only when it names a strain: a blank bid record
    // gives no call.
    auto choose = [&](WideChar chosen) {
        if (!IsCallStrainLetter(chosen)) return false;
        strain = chosen;
        decided = true;
        return true;
    };

    if (u.LastLen >= 2 && thirdBySecond && longLen < 8 && u.Second.Strain == 't' && u.Third.Level == '3' && HCP < 13 &&
        OppRound() >= 2) {
        stop = true;
        return;
    }
    if (u.LastLen < 3 && thirdBySecond && u.Third.Strain != u.Second.Strain && u.Second.Strain != 't' &&
        u.Third.Level == '3' && HCP < 6 && OppRound() >= 2) {
        stop = true;
        return;
    }
    if (u.SecondLen < 1 && u.LastLen < 4 && longLen >= 5 && longLen <= 7 && longLetter != u.OppLast &&
        u.Second.Strain != 't' && choose(longLetter))
        return;
    if (u.SecondLen >= u.LastLen && choose(u.Second.Strain)) return;
    if (u.Third.Strain <= 'd' && IsBalanced() && TheirSuitHeld(u) && choose('t')) return;
    if (u.SecondLen < 1 && u.LastLen < 4 && !OppLastBlank(u) && !PartnerHoldsContract() && !StopsOppSuit(true)) {
        stop = true;
        return;
    }
    if (u.SecondLen < 3 && u.LastLen < 4 && !OppLastBlank(u) &&
        ((ContractLevelChar() > '3' && HCP < 15) || (ContractLevelChar() >= '3' && HasFirmStopper(true)))) {
        stop = true;
        return;
    }
    if (TheirSuitHeld(u)) choose(u.Third.Strain);
}

void RaiseWithLevelByStrain(bool& decided, WideChar& strain)
{
    TCallRec first = kEmptyCall;
    SideFirstBid(first);
    if (!PartnerHoldsContract() && ContractLevelChar() > '2') {
        Auction.NewLevel = '1';
    } else {
        if (ContractStrain() < first.Strain)
            SetNextLevel();
        else
            SetJumpLevel();
        MarkSideJumpBid();
    }
    if (NegDoubler != PartnerLetter()) strain = PartnerLastCallStrain();
    SetSideAgreedSuit(strain);
    // A major (or notrump) at the three level or higher goes in at the
    // cheapest level: no jump past game.
    if (strain >= 'h' && ContractLevelChar() >= '3') Auction.NewLevel = '1';
    decided = true;
}

void MakeJumpShiftCall(bool& decided, bool& flag, WideChar& strain)
{
    flag = true;
    SetSideFlag(true);
    decided = true;
    MarkJumpShift(strain);
    SetJumpShiftLevel(strain);
}

bool FinishChooserCall(i32 callsBefore)
{
    if (RecordedCallCount() <= callsBefore) return false;
    if (CallFlags[0]) FinishCall();
    return true;
}

} // namespace kestrix
