// The round-four extra decider's chain for the defences to their 1NT, new
// minor forcing and the inverted minor raises: the first rule that holds
// decides, or the chain ends with nothing decided.
#include <initializer_list>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/key_card_follow_up.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

bool PassAfterDoubleOfTheirOvercall(Round4ExtraFrame& f)
{
    if (!IsConvOn("LebensohlF") || !IsOneNotrump(f.OwnFirstBid) || !OppsOvercalled() || f.EnemyFirstBid.By == 'D') return false;
    if (f.OwnSecondBid.By != 'D') return false;
    return f.Pass();
}

bool SidePlaysADefenceToNotrump()
{
    static constexpr ConvName kKeys[] = {"AstroF",       "BrozelF", "RpstraF",  "BeckerF",
                                         "CappellettiF", "LandyF",  "D_O_N_TF", "Transf_overF"};
    for (ConvName key : kKeys)
        if (IsConvOn(key)) return true;
    return false;
}

bool OurDefenceToTheirNotrump(Round4ExtraFrame& f)
{
    if (!CallIs(f.EnemyFirstBid, '1', 't') || f.EnemyFirstBid.By == 'D') return false;
    if (!(f.OwnFirstBid.By == BidLetter || (f.OwnFirstBid.By == 'D' && IsConvOn("BrozelF")))) return false;
    if (f.OwnLastCall.By != PartnerLetter() || OppsOvercalled() || !SidePlaysADefenceToNotrump()) return false;
    if (f.SlamStage != ' ') {
        ContinueSlamConv(f.Decided);
        f.ReturnNow = true;
        return true;
    }
    Def1NTFifthCall(f.PassWanted, f.BidStrain);
    if (CallIs(f.OwnLastCall, '4', 't') && BlackwoodAsker == PartnerLetter() && IsConvOn("BrozelF")) {
        // The defence rules have answered partner's Blackwood themselves.
        f.Decided = true;
        return true;
    }
    return f.BidChosen();
}

// ---- New minor forcing: our minor (or hearts then partner's spades),
// our 1NT, partner's new minor.

bool NewMinorForcingAsked(const Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!IsConvOn("NwMinorF") || last.Strain == f.EnemyLastSuit || last.Strain == f.EnemyFirstBid.Strain) return false;
    if (StrainIsBlank(f.EnemyFirstBid)) return false;
    const bool ourSuits = IsMinorStrain(f.OwnFirstBid.Strain) || (f.OwnFirstBid.Strain == 'h' && f.OwnSecondBid.Strain == 's');
    if (!ourSuits || !IsOneNotrump(f.OwnThirdBid)) return false;
    return last.Level == '2' && IsMinorStrain(last.Strain) && last.Strain != f.OwnFirstBid.Strain && f.CallFlag;
}

// The answer to new minor forcing with a weak hand in a suit of its own:
// it passes when partner did not make the contract and the suit would not
// outrank it without 13 points.
bool NewMinorCheckedBid(Round4ExtraFrame& f, WideChar strain)
{
    if (!PartnerHoldsContract() && strain <= ContractStrain() && ContractLevelChar() >= '2' && AdjPts < 13) {
        f.BidStrain = 'b';
        f.ReturnNow = true;
        return f.Pass();
    }
    SetCallLevel('1');
    ConsultManualIfOn();
    return f.BidKept(strain);
}

bool NewMinorFinalBid(Round4ExtraFrame& f, WideChar strain)
{
    SetCallLevel('1');
    ConsultManualIfOn();
    return f.BidKept(strain);
}

bool AnswerNewMinorForcing(Round4ExtraFrame& f)
{
    if (!NewMinorForcingAsked(f)) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    const WideChar last = f.OwnLastCall.Strain;
    const WideChar newSuit = NewBiddableSuit();
    if (IsNot4333() && HCP >= 12 && TotalPts <= 15 && f.SecondSuitLen == 3 && IsMajorStrain(newSuit))
        return f.BidKept(newSuit);
    if ((HCP >= 12 || (HCP == 11 && IsNot4333())) && TotalPts <= 15 && f.SecondSuitLen == 3) {
        SetSideAgreedSuit(second);
        if (TotalPts >= 14 || (HCP >= 13 && Shape4333())) {
            SetCallLevel('3');
            MarkSideJumpBid();
        } else {
            SetCallLevel('1');
        }
        return f.BidKept(second);
    }
    if ((IsBetween(TotalPts, 14, 15) || (HCP == 13 && f.LongSuitLen >= 5)) && f.SecondSuitLen == 2) {
        SetCallLevel('1');
        if (f.LastCallSuitLen < 5) return f.BidKept('t');
        SetSideAgreedSuit(last);
        return f.BidKept(last);
    }
    if (TotalPts >= 15 && f.SecondSuitLen == 2 && IsBalanced()) {
        MarkJumpShift('t');
        return f.BidAt('3', 't');
    }
    if (f.LastCallSuitLen >= 5) {
        SetSideAgreedSuit(last);
        return NewMinorFinalBid(f, last);
    }
    if (last == 'c' && f.OwnFirstBid.Strain == 'd' && IsBetween(DiamondLen, 5, 6)) return NewMinorFinalBid(f, 'd');
    if (last == 'c' && second == 's') return NewMinorCheckedBid(f, DiamondLen < 5 ? 'h' : 'd');
    return NewMinorCheckedBid(f, second == 's' ? 'h' : 's');
}

// ---- Inverted minor raises: our minor raised to two by partner, the
// opponents silent, no major agreed.

bool InvertedMinorBase(const Round4ExtraFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    return IsConvOn("VelInvMinorR") && CallIsBlank(f.EnemyFirstBid) && f.OwnSecondBid.Level == '2' &&
           f.OwnSecondBid.Strain == first && IsMinorStrain(first) && f.AgreedSuit <= 'd';
}

bool KeyCardBase(const Round4ExtraFrame& f) { return IsConvOn("RKCF") && InvertedMinorBase(f); }

bool KeyCardFollowUpAfterJump(Round4ExtraFrame& f)
{
    if (!KeyCardBase(f) || f.OwnThirdBid.Level != '4' || f.OwnThirdBid.Strain != f.AgreedSuit || !SideJumpBid()) return false;
    KeyCardFollowUp(f.Decided, f.PassWanted, f.BidStrain);
    return f.BidChosen();
}

bool NotrumpOverThreeOfTheMinor(Round4ExtraFrame& f)
{
    if (!KeyCardBase(f) || f.OwnThirdBid.Strain != f.AgreedSuit || f.OwnLastCall.Level != '3') return false;
    if (f.OwnLastCall.Strain != f.AgreedSuit || HCP < 14 || !FirstUnshownSuitStopped() || !IsBalanced()) return false;
    return f.BidAt('1', 't');
}

bool NeitherAgreedNorNotrump(WideChar strain, const Round4ExtraFrame& f) { return strain != f.AgreedSuit && strain != 't'; }

bool AceAskOverPartnersNewSuit(Round4ExtraFrame& f)
{
    if (!KeyCardBase(f) || f.OwnLastCall.Level != '3' || !NeitherAgreedNorNotrump(f.OwnLastCall.Strain, f)) return false;
    if (!NeitherAgreedNorNotrump(f.OwnThirdBid.Strain, f)) return false;
    if (!((HCP >= 18 && HasSingleton()) || AdjPts >= 20) || CountAces() < 2 || HasVoid()) return false;
    return f.AskForAces();
}

bool GerberOverPartnersThreeNotrump(Round4ExtraFrame& f)
{
    if (IsConvOn("RKCF") || !InvertedMinorBase(f) || !CallIs(f.OwnLastCall, '3', 't')) return false;
    if (!NeitherAgreedNorNotrump(f.OwnThirdBid.Strain, f) || !PartnerJumpShifted() || AdjPts < 19) return false;
    if (!HasShortSuit() || CountAces() < 2) return false;
    SwitchSideToGerber();
    return f.AskForAces();
}

constexpr Rule kDefenceAndMinorChain[] = {
    PassAfterDoubleOfTheirOvercall, OurDefenceToTheirNotrump,   AnswerNewMinorForcing,      KeyCardFollowUpAfterJump,
    NotrumpOverThreeOfTheMinor,     AceAskOverPartnersNewSuit, GerberOverPartnersThreeNotrump,
};

} // namespace

void Round4ExtraDefenceAndMinorRules(Round4ExtraFrame& f)
{
    if (!f.Open()) return;
    for (Rule rule : kDefenceAndMinorChain)
        if (rule(f)) return;
}

} // namespace kestrix::late_rounds
