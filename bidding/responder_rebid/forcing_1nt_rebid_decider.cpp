// The responder's rebid after partner's major opening and this seat's
// forcing 1NT: the entry values, the early rules (partner's raise to game,
// a jump shift, partner's 2NT and 3NT, the reverse into hearts, the opening
// suit rebid) and the order of the later groups.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_predicates.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/forcing_1nt_frame.h"

namespace kestrix {

namespace responder_rebid {

namespace {

using Frame = Forcing1NTFrame;

void LoadValues(Frame& f)
{
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    f.LongLen = LongestSuitLen();
    f.LongSuit = LongestSuit();
    f.FirstLen = LenInSideFirstBidSuit();
    f.LongStrain = SuitToLetter(f.LongSuit);
}

// Partner's own suit at game, no opposing bid: an ace cue bid with support.
bool CueBidOverPartnersGame(Frame& f)
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if (!f.LastInFirstStrain() || f.Last.Level != '4' || f.LastLen < 2 || oppFirst.By != ' ') return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return f.Pass();
    f.Strain = cue;
    MarkSideCueBid();
    SetSideAgreedSuit(f.Last.Strain);
    f.Done = true;
    return true;
}

// After partner's jump shift the caller's own rules decide: the decider
// ends with nothing chosen.
bool AfterPartnersJumpShift(Frame&) { return PartnerJumpShifted(); }

bool PassPartnersThreeNotrump(Frame& f) { return f.LastIs('3', 't') && f.Pass(); }

// Partner's 2NT without jump transfers: game in the major with three cards,
// else 3NT, a long minor or the pass.
bool OverTwoNotrumpWithoutTransfers(Frame& f)
{
    if (!f.LastIs('2', 't') || IsConvOn("JTBF")) return false;
    const bool values = TotalPtsOrFlat(8);
    if (f.FirstLen >= 3 && values) return f.Agree('4', f.First.Strain);
    if (f.FirstLen < 3 && values && !HasVoid()) return f.Call('1', 't');
    if (f.LongLen >= 6 && IsMinorSuit(f.LongSuit) && f.LongCard(2) >= kJack) return f.Call('1', f.LongStrain);
    if (f.FirstLen < 3 && f.LongLen >= 6 && f.LongCard(2) >= kTen && HasVoid()) return f.Call('1', f.LongStrain);
    return f.Pass();
}

// Partner's 2NT with transfers on, a hand whose second five-card suit is a
// minor: notrump at the level the call holds.
bool NotrumpWithSecondMinor(Frame& f)
{
    if (!f.LastIs('2', 't') || !IsConvOn("JTBF") || ContractLevelChar() != '2' || OppLastSuit() != ' ') return false;
    const bool minorShape = (IsMinorSuit(f.LongSuit) && f.LongLen < 7) || TopOfEqualLongSuits() < 'h';
    const WideChar second = SecondFiveCardSuit();
    if (!minorShape || HasVoid() || (second != 'c' && second != 'd')) return false;
    return f.Call(0, 't');
}

// The reverse after a heart opening: game with three hearts, else notrump,
// partner's second suit, a long minor or hearts again.
bool AfterReverseOverHearts(Frame& f)
{
    if (f.First.Strain != 'h' || !ReverseMade) return false;
    const bool values = TotalPtsOrFlat(10);
    if (f.FirstLen >= 3 && values) return f.Agree('4', f.Last.Strain);
    if (f.FirstLen < 2 && f.LastLen < 4 && BothMinorsStopped()) return f.Call(values ? '3' : '1', 't');
    if (f.FirstLen < 2 && f.LastLen == 3 && (RankAt(kClubs, 1) < kQueen || RankAt(kDiamonds, 1) < kQueen))
        return f.Agree('1', f.Last.Strain);
    if (f.LongLen >= 6 && IsMinorSuit(f.LongSuit) && f.LongCard(2) >= kJack) return f.Call('1', f.LongStrain);
    return f.Agree('1', f.First.Strain);
}

// Partner rebid the opening suit: a small doubleton with the other suits
// stopped goes to notrump.
bool NotrumpOverRebidSuit(Frame& f)
{
    if (!f.LastInFirstStrain() || f.LastLen != 2 || RankAt(LetterToSuit(f.Last.Strain), 1) > kTen ||
        CountStoppedSuits(false) < 3 || HCP < 9 || f.LongLen >= 5)
        return false;
    return f.Call('1', 't');
}

// Partner rebid the opening suit, a hand of ten points with support: the
// game raise with three cards, else the cheapest raise; a major game stands.
bool RaiseRebidSuit(Frame& f)
{
    if (!f.LastInFirstStrain() || !TotalPtsOrFlat(10) || f.LastLen < 2) return false;
    if (f.Last.Level == '4' && f.Last.Strain >= 'h') return f.Pass();
    if (f.LastLen >= 3 && f.Last.Level != '3') {
        MarkSideJumpBid();
        return f.Agree('4', f.Last.Strain);
    }
    return f.Agree('1', f.Last.Strain);
}

// Partner's major game, a void in it and a strong seven-card minor.
bool LongMinorOverPartnersGame(Frame& f)
{
    if (!f.LastInFirstStrain() || f.Last.Level != '4' || HCP >= 10 || f.LastLen != 0 || f.LongLen < 7 ||
        !IsMinorSuit(f.LongSuit) || f.LongScore() < 11)
        return false;
    return f.Call(0, f.LongStrain);
}

bool LongSuitOverRebidSuit(Frame& f)
{
    if (!f.LastInFirstStrain() || f.FirstLen >= 2 || SideJumpBid() || f.LongLen < 7 || f.LongScore() < 10)
        return false;
    return f.Call(0, f.LongStrain);
}

// The opening suit rebid without a jump, or partner's pass: nothing more.
bool PassRebidSuitOrPartnersPass(Frame& f)
{
    if ((f.LastInFirstStrain() && !SideJumpBid()) || f.Last.Strain == 'b') return f.Pass();
    return false;
}

// Partner's 2NT, a strong hand with a long minor and no short suit.
bool FourNotrumpWithLongMinor(Frame& f)
{
    if (!f.LastIs('2', 't') || TotalPts < 12 || f.LongLen < 5 || !IsMinorSuit(f.LongSuit) || HasVoid() || HasSingleton())
        return false;
    MarkSideJumpBid();
    return f.Call('4', 't');
}

// Partner's 2NT, a good six-card suit and short support: the long suit, at
// the five level with a strong hand.
bool LongSuitOverTwoNotrump(Frame& f)
{
    if (HCP < 8 || f.First.Strain == f.Last.Strain || !f.LastIs('2', 't') || f.FirstLen >= 3 || f.LongLen < 6 ||
        f.LongScore() < 9)
        return false;
    return f.Call(HCP >= 10 && f.LongScore() >= 11 ? '5' : 0, f.LongStrain);
}

void Decide(Frame& f)
{
    if (Forcing1NTEarlyRules(f)) return;
    if (f.Last.Strain >= f.First.Strain) {
        Forcing1NTHigherRebidRules(f);
        return;
    }
    const bool weak = TotalPts < 10 && !(TotalPts == 9 && Shape4333());
    if (weak)
        Forcing1NTWeakHandRules(f);
    else
        Forcing1NTValueRules(f);
}

} // namespace

bool Forcing1NTEarlyRules(Forcing1NTFrame& f)
{
    static constexpr RuleOf<Forcing1NTFrame> kRules[] = {
        CueBidOverPartnersGame,   AfterPartnersJumpShift,     PassPartnersThreeNotrump,
        OverTwoNotrumpWithoutTransfers, NotrumpWithSecondMinor, AfterReverseOverHearts,
        NotrumpOverRebidSuit,     RaiseRebidSuit,             LongMinorOverPartnersGame,
        LongSuitOverRebidSuit,    PassRebidSuitOrPartnersPass, FourNotrumpWithLongMinor,
        LongSuitOverTwoNotrump,
    };
    for (RuleOf<Forcing1NTFrame> rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace responder_rebid

void Forcing1NTRebidDecider(bool& done, bool& passWanted, WideChar& strain)
{
    using namespace responder_rebid;
    Forcing1NTFrame f{done, passWanted, strain, strain};
    LoadValues(f);
    Decide(f);
}

} // namespace kestrix
