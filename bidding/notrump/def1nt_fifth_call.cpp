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

WideChar PS() { return F.Partner.Strain; }
bool FirstWasDouble() { return F.First.By == 'D'; }
bool OppSecondEmpty() { return F.OppSecond.By == ' ' || F.OppSecond.By == 0; }
void Bid(WideChar s) { *F.Strain = s; }
void Agree() { SetSideAgreedSuit(*F.Strain); }
void PassNow() { *F.PassNow = true; }

void RaiseMajorAtThree()
{
    if (F.Support >= 5 && AdjPts >= 15) {
        Bid(PS());
        Agree();
    } else {
        PassNow();
    }
}

void AstroBlock()
{
    if (ContractLevelChar() > '3') {
        PassNow();
    } else if (IsMinorStrain(F.First.Strain) && F.Partner.Level == '2' && PS() == 't') {
        if (SpadeLen >= 6) Bid('s');
        else if (HeartLen >= 6) Bid('h');
        else if (HCP >= 16 && IsBalanced()) Bid('t');
        else Bid(DiamondLen >= ClubLen ? 'd' : 'c');
    } else if (IsMinorStrain(F.First.Strain) && IsMajorStrain(PS()) && F.Partner.Level == '3' &&
               F.Second.Strain == 't') {
        RaiseMajorAtThree();
    } else {
        PassNow();
    }
}

void CappellettiBlock()
{
    if (F.First.Strain > 'd' && IsMajorStrain(PS()) && F.Partner.Level == '3' && F.Second.Strain == 't') {
        RaiseMajorAtThree();
    } else if (F.First.Strain == 'c' && SideAgreedSuit() == PS() && F.Support >= 6 && AdjPts >= 16 &&
               IsMajorStrain(PS()) && F.Partner.Level == '3' && F.Second.Strain == 'd' && OppSecondEmpty()) {
        Bid(PS());
    } else {
        PassNow();
    }
}

void BrozelBlock()
{
    const bool major = PS() >= 'h' && PS() != 't';
    if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 3 && IsMajorStrain(PS()) && AdjPts >= 10 &&
        F.Second.Strain == 't' && F.Third.Strain < PS()) {
        Bid(PS());
        Agree();
    } else if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 5 && major && PS() == SideAgreedSuit() && HCP >= 15 &&
               F.Second.Strain == 'c') {
        Bid(PS());
        Agree();
    } else if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 6 && major && PS() == SideAgreedSuit() &&
               AdjPts >= 16 && F.Second.Strain == 'c' && OppSecondEmpty()) {
        Bid(PS());
    } else if (BlackwoodAsker == PartnerLetter() && F.Partner.Level == '4' && PS() == 't') {
        AnswerAceAsk();
    } else {
        PassNow();
    }
}

void DontBlock()
{
    const WideChar agreed = SideAgreedSuit();
    if (F.First.Strain == 'c' && agreed == PS() && ((IsMajorStrain(agreed) && AdjPts >= 15) || AdjPts >= 18)) {
        if (F.Support < 5 || ContractLevelChar() >= '4') {
            PassNow();
            return;
        }
        Bid(PS());
        if (AdjPts >= 18) {
            const i32 aces = CountAces();
            if ((AdjPts >= 22 || (HasSingleton() && !HasSingletonKQJ())) &&
                (aces >= 3 || (aces == 2 && PS() != 'c')) && !AceAskUnsuitable()) {
                bool done = false;
                StartAceAsk(done, *F.Strain);
            } else if (IsMinorStrain(PS())) {
                Auction.NewLevel = '5';
            }
        }
        return;
    }
    if (FirstWasDouble() && ContractLevelChar() < '4' && F.Support >= 3 && PS() == 's' && AdjPts >= 10 && F.Third.Strain < 's') {
        Bid('s');
        Agree();
        return;
    }
    if (!FirstWasDouble() && ContractLevelChar() < '4' && F.Support < 3 && PS() != F.Second.Strain &&
        F.Third.Strain != F.First.Strain) {
        const i32 secondLen = LenInSideSecondBidSuit();
        if (secondLen > F.Support) {
            Bid(F.Second.Strain);
            Agree();
        } else if (secondLen < F.Support) {
            PassNow();
        } else if (PS() == 's' && ContractLevelChar() < '3' && LongestSuit() == kHearts && LongestSuitLen() >= 6 &&
                   LongSuitQuality() + LongestSuitLen() >= 10) {
            Bid('h');
        } else {
            CurSuit = LetterToSuit(PS());
            const i32 partnerPts = IsSuit(CurSuit) ? CurSuitHCP() : 0;
            CurSuit = LetterToSuit(F.Second.Strain);
            const i32 secondPts = IsSuit(CurSuit) ? CurSuitHCP() : 0;
            if (partnerPts > secondPts) {
                PassNow();
            } else {
                Bid(F.Second.Strain);
                Agree();
            }
        }
        return;
    }
    PassNow();
}

void FinalBlock()
{
    const TCallRec& k = Auction.Contract;
    if (F.First.Level == '2' && F.First.Strain == 'c' && DiamondLen > F.Support && SideAgreedSuit() == 'c' &&
        k.Level == '4' && k.Strain == 'c' && F.Support >= 5 && AdjPts >= 19)
        Bid('c');
    else
        PassNow();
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
