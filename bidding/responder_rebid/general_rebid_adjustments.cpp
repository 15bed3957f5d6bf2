#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"

namespace kestrix::responder_rebid {

namespace {

bool StrainStillOpen(const GeneralRebidFrame& f) { return f.Strain != 'b' && !PassChosenF; }

// Short in both of partner's suits with a six-card suit (or two of them):
// our own suit instead, a long strong minor straight to game.
void OwnLongSuitInsteadOfPreference(GeneralRebidFrame& f)
{
    const WideChar equalTop = TopOfEqualLongSuits();
    const bool twoLongSuits = equalTop != '0' && LengthOfStrain(equalTop) >= 6;
    if (!StrainStillOpen(f) || f.LastLen > 1 || f.FirstLen > 1 || f.First.Strain == f.Last.Strain ||
        f.OppLast == f.LongStrain || !PartnerHoldsContract() || !(f.LongLen >= 6 || twoLongSuits))
        return;
    if (f.LongLen >= 6) {
        Auction.NewLevel = '1';
        f.Strain = f.LongStrain;
        if (IsMinorStrain(f.LongStrain) && f.LongLen >= 8 && LongSuitScore(f.LongLen) >= 11) {
            Auction.NewLevel = '5';
            if (f.LongStrain < ContractStrain() && ContractLevelChar() == '3') MarkJumpShift(f.Strain);
        }
        return;
    }
    // The higher suit is theirs: a new biddable suit, and none found leaves
    // the strain as it was rather than choosing no strain.
    const WideChar suit = equalTop != f.OppLast ? equalTop : NewBiddableSuit();
    if (suit == 'b') return;
    Auction.NewLevel = '1';
    f.Strain = suit;
}

bool NotrumpOverTheirSuitAfterOneNotrump(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || !StrainStillOpen(f) || HCP < 9 || f.Last.Strain != 't' || f.FirstLen > 1 ||
        !IsMinorStrain(f.First.Strain) || f.OppLast == f.LongStrain || f.OppLast == ' ' || !PartnerHoldsContract() ||
        f.LongLen > 5 || !(f.LongSuit == 0 || IsMinorStrain(f.LongStrain)) || HasVoid() || !FirstUnshownSuitStopped())
        return false;
    f.Strain = 't';
    return true;
}

void TwoNotrumpOverClubOpening(GeneralRebidFrame& f)
{
    if (ContractLevelChar() != '1' || !StrainStillOpen(f) || !IsBetween(HCP, 10, 12) || f.FirstLen > 4 ||
        f.First.Strain != 'c' || f.OppLast != ' ' || !PartnerHoldsContract() || !IsBalanced() ||
        !IsMinorStrain(f.LongStrain) || !FirstUnshownSuitStopped() || (IsConvOn("ACOLF") && !IsPassedHand()))
        return;
    Auction.NewLevel = '2';
    f.Strain = 't';
    MarkJumpShift('t');
    SetSideAgreedSuit('b');
}

bool RoomBelowLongSuit(const GeneralRebidFrame& f)
{
    return ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < f.LongStrain);
}

// A six-card suit with opening values and a short holding in partner's suit.
void StrongLongSuitHand(GeneralRebidFrame& f)
{
    if (!StrainStillOpen(f) || f.LongLen < 6 || f.LastLen > 2 || HCP < 13) return;
    if (HCP >= 19 && RoomBelowLongSuit(f)) {
        f.Strain = f.LongStrain;
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (IsMinorStrain(f.Strain) && HCP >= 16 && RoomBelowLongSuit(f) && f.First.Strain == f.Last.Strain &&
               f.OppLast == ' ' && PartnerHoldsContract() && f.LongLen == 6 && IsMinorStrain(f.LongStrain) &&
               (HeartLen >= 3 || SpadeLen >= 3)) {
        f.Strain = HeartLen >= 3 ? 'h' : 's';
        SetSideCallFlag();
    } else if (ContractLevelChar() <= '3') {
        f.Strain = 't';
        Auction.NewLevel = '3';
    }
}

void PassPartnersNotrumpOvercall(GeneralRebidFrame& f)
{
    if (!StrainStillOpen(f) || !IsMinorStrain(f.LongStrain) || AdjPts > 19 || !PartnerOvercalled() ||
        f.Last.Strain != 't' || !PartnerHoldsContract())
        return;
    DecidePass(f.Done);
    LevelFixedF = false;
}

// Partner overcalled and bid on: notrump or a cue bid with their suit held,
// the major agreed at the three level, else a pass.
void AnswerAfterPartnersOvercall(GeneralRebidFrame& f)
{
    if (f.Strain != f.Last.Strain || f.LastLen > 3 || f.OppLast == ' ' || PassChosenF || !PartnerOvercalled() ||
        f.Last.Strain == f.First.Strain || !PartnerHoldsContract())
        return;
    if (ContractLevelChar() <= '2' && StopsOppSuit(false) && HCP >= 8) {
        if (!HasVoid()) {
            f.Strain = 't';
        } else {
            f.Strain = f.OppLast;
            ConsultManualIfOn();
            SetSideCallFlag();
        }
        LevelFixedF = true;
    } else if (ContractLevelChar() == '3' && f.LastLen >= 3 && IsMajorStrain(f.Last.Strain) &&
               IsMinorStrain(f.LongStrain) && AdjPts >= 12 && IsMinorStrain(f.First.Strain)) {
        SetSideAgreedSuit(f.Last.Strain);
    } else {
        DecidePass(f.Done);
        LevelFixedF = false;
    }
}

} // namespace

// The adjustments of the chosen strain: each is tried in turn, whatever the
// earlier ones changed.
void GeneralRebidAdjustments(GeneralRebidFrame& f)
{
    OwnLongSuitInsteadOfPreference(f);
    if (!NotrumpOverTheirSuitAfterOneNotrump(f)) TwoNotrumpOverClubOpening(f);
    StrongLongSuitHand(f);
    PassPartnersNotrumpOvercall(f);
    AnswerAfterPartnersOvercall(f);
}

} // namespace kestrix::responder_rebid
