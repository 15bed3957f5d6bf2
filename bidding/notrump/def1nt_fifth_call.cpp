// The partnership's fifth call after its defence to an opposing 1NT.
#include "bidding/notrump/def1nt_rebids.h"
#include "bidding/notrump/entries.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/slam/entries.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TFifth {
    bool* PassNow = nullptr;
    WideChar* Strain = nullptr;
    TCallRec First, Partner, Second, Third, OppSecond;
    i32 Support = 0;
};
TFifth F;

bool FirstWasDouble() { return F.First.By == 'D'; }
bool OppSecondEmpty() { return F.OppSecond.By == ' ' || F.OppSecond.By == 0; }

void RaiseMajorAtThree()
{
    if (F.Support >= 5 && AdjPts >= 15) {
        *F.Strain = F.Partner.Strain;
        SetSideAgreedSuit(*F.Strain);
    } else {
        *F.PassNow = true;
    }
}

void AstroBlock()
{
    if (ContractLevelChar() > '3') {
        *F.PassNow = true;
    } else if (IsMinorStrain(F.First.Strain) && F.Partner.Level == '2' && F.Partner.Strain == 't') {
        if (SpadeLen >= 6) *F.Strain = 's';
        else if (HeartLen >= 6) *F.Strain = 'h';
        else if (HCP >= 16 && IsBalanced()) *F.Strain = 't';
        else *F.Strain = DiamondLen >= ClubLen ? 'd' : 'c';
    } else if (IsMinorStrain(F.First.Strain) && IsMajorStrain(F.Partner.Strain) && F.Partner.Level == '3' &&
               F.Second.Strain == 't') {
        RaiseMajorAtThree();
    } else {
        *F.PassNow = true;
    }
}

void CappellettiBlock()
{
    if (F.First.Strain > 'd' && IsMajorStrain(F.Partner.Strain) && F.Partner.Level == '3' && F.Second.Strain == 't') {
        RaiseMajorAtThree();
    } else if (F.First.Strain == 'c' && SideAgreedSuit() == F.Partner.Strain && F.Support >= 6 && AdjPts >= 16 &&
               IsMajorStrain(F.Partner.Strain) && F.Partner.Level == '3' && F.Second.Strain == 'd' && OppSecondEmpty()) {
        *F.Strain = F.Partner.Strain;
    } else {
        *F.PassNow = true;
    }
}

void BrozelBlock()
{
    const bool major = F.Partner.Strain >= 'h' && F.Partner.Strain != 't';
    if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 3 && IsMajorStrain(F.Partner.Strain) && AdjPts >= 10 &&
        F.Second.Strain == 't' && F.Third.Strain < F.Partner.Strain) {
        *F.Strain = F.Partner.Strain;
        SetSideAgreedSuit(*F.Strain);
    } else if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 5 && major && F.Partner.Strain == SideAgreedSuit() && HCP >= 15 &&
               F.Second.Strain == 'c') {
        *F.Strain = F.Partner.Strain;
        SetSideAgreedSuit(*F.Strain);
    } else if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 6 && major && F.Partner.Strain == SideAgreedSuit() &&
               AdjPts >= 16 && F.Second.Strain == 'c' && OppSecondEmpty()) {
        *F.Strain = F.Partner.Strain;
    } else if (BlackwoodAsker == PartnerLetter() && F.Partner.Level == '4' && F.Partner.Strain == 't') {
        AnswerAceAsk();
    } else {
        *F.PassNow = true;
    }
}

void DontBlock()
{
    const WideChar agreed = SideAgreedSuit();
    if (F.First.Strain == 'c' && agreed == F.Partner.Strain && ((IsMajorStrain(agreed) && AdjPts >= 15) || AdjPts >= 18)) {
        if (F.Support < 5 || ContractLevelChar() >= '4') {
            *F.PassNow = true;
            return;
        }
        *F.Strain = F.Partner.Strain;
        if (AdjPts >= 18) {
            const i32 aces = CountAces();
            if ((AdjPts >= 22 || (HasSingleton() && !HasSingletonKQJ())) &&
                (aces >= 3 || (aces == 2 && F.Partner.Strain != 'c')) && !AceAskUnsuitable()) {
                bool done = false;
                StartAceAsk(done, *F.Strain);
            } else if (IsMinorStrain(F.Partner.Strain)) {
                Auction.NewLevel = '5';
            }
        }
        return;
    }
    if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 3 && F.Partner.Strain == 's' && AdjPts >= 10 && F.Third.Strain < 's') {
        *F.Strain = 's';
        SetSideAgreedSuit(*F.Strain);
        return;
    }
    if (!FirstWasDouble() && ContractLevelChar() < '4' && F.Support < 3 && F.Partner.Strain != F.Second.Strain &&
        F.Third.Strain != F.First.Strain) {
        const i32 secondLen = LenInSideSecondBidSuit();
        if (secondLen > F.Support) {
            *F.Strain = F.Second.Strain;
            SetSideAgreedSuit(*F.Strain);
        } else if (secondLen < F.Support) {
            *F.PassNow = true;
        } else if (F.Partner.Strain == 's' && ContractLevelChar() < '3' && LongestSuit() == kHearts && LongestSuitLen() >= 6 &&
                   LongSuitQuality() + LongestSuitLen() >= 10) {
            *F.Strain = 'h';
        } else {
            CurSuit = LetterToSuit(F.Partner.Strain);
            const i32 partnerPts = IsSuit(CurSuit) ? CurSuitHCP() : 0;
            CurSuit = LetterToSuit(F.Second.Strain);
            const i32 secondPts = IsSuit(CurSuit) ? CurSuitHCP() : 0;
            if (partnerPts > secondPts) {
                *F.PassNow = true;
            } else {
                *F.Strain = F.Second.Strain;
                SetSideAgreedSuit(*F.Strain);
            }
        }
        return;
    }
    *F.PassNow = true;
}

void FinalBlock()
{
    const TCallRec& k = Auction.Contract;
    if (F.First.Level == '2' && F.First.Strain == 'c' && DiamondLen > F.Support && SideAgreedSuit() == 'c' &&
        k.Level == '4' && k.Strain == 'c' && F.Support >= 5 && AdjPts >= 19)
        *F.Strain = 'c';
    else
        *F.PassNow = true;
}

} // namespace

void Def1NTFifthCall(bool& passNow, WideChar& strain)
{
    F = TFifth{};
    F.PassNow = &passNow;
    F.Strain = &strain;
    SideFirstBid(F.First);
    SideLastCall(F.Partner);
    SideSecondBid(F.Second);
    SideThirdBid(F.Third);
    OppSecondBid(F.OppSecond);
    LenInSideLastCallSuit(F.Support);
    if (F.Support < 0) F.Support = 0;

    if (IsConvOn("AstroF")) AstroBlock();
    else if (IsConvOn("CappellettiF")) CappellettiBlock();
    else if (IsConvOn("BrozelF")) BrozelBlock();
    else if (IsConvOn("D_O_N_TF")) DontBlock();
    else FinalBlock();
    if (!passNow) LevelFixedF = true;
}

} // namespace kestrix
