// Rule set A after a take-out double, the inverted-minor agreement test and
// the side-suit test before an ace ask.
#include "bidding/opener_rebid/not_two_over_one.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

struct RulesAValues {
    WideChar AgreedStrain;
    TCallRec OwnLast;
    i32 LongLen;
    i32 LastSuitLen;
};

bool PartnersDoubledCall() { return DbledCall.By == PartnerLetter(); }
// Cards held in the doubled suit; a doubled notrump call holds none.
bool HoldsInDoubledSuit(i32 slot) { return HoldsCard(AuctionSuit1, slot); }

void BidA(bool& decided, WideChar& strain, WideChar s, WideChar level)
{
    Auction.NewLevel = level;
    strain = s;
    decided = true;
}

bool RaiseDoubledMajor(const RulesAValues& a, bool& decided, WideChar& strain)
{
    if (decided || DbledCall.Strain < 'h' || !PartnersDoubledCall() || a.AgreedStrain != 'b') return false;
    if (a.OwnLast.Level > '3' || !HoldsInDoubledSuit(3)) return false;
    BidA(decided, strain, DbledCall.Strain, AdjPts >= 10 ? '4' : '1');
    SetSideAgreedSuit(strain);
    LevelFixedF = true;
    return true;
}

bool NotrumpOverDoubledMinor(const RulesAValues& a, bool& decided, WideChar& strain)
{
    if (Auction.Contract.Level > '2' || decided || DbledCall.Strain >= 'h' || a.OwnLast.Strain < 'h') return false;
    if (a.LastSuitLen >= 4 || a.LongLen >= 6 || !PartnersDoubledCall() || a.AgreedStrain != 'b') return false;
    if (a.OwnLast.By == ' ' || HoldsInDoubledSuit(5) || CountStoppedSuits(false) < 3 || HasVoid() || HasSingleton())
        return false;
    BidA(decided, strain, 't', '1');
    return true;
}

bool RaiseMajorOverDoubledMinor(const RulesAValues& a, bool& decided, WideChar& strain)
{
    if (decided || DbledCall.Strain >= 'h' || a.OwnLast.Strain < 'h' || a.LastSuitLen < 3 || a.LongLen >= 6)
        return false;
    if (!PartnersDoubledCall() || a.AgreedStrain != 'b' || a.OwnLast.Level > '3' || HoldsInDoubledSuit(5)) return false;
    BidA(decided, strain, a.OwnLast.Strain, '1');
    SetSideAgreedSuit(strain);
    LevelFixedF = true;
    return true;
}

bool AgreedSuitWithLength(const RulesAValues& a, bool& decided, bool& passNowF, WideChar& strain)
{
    if (decided || a.AgreedStrain == 'b' || a.LastSuitLen < 5 || !PartnersDoubledCall() || a.OwnLast.Level > '3')
        return false;
    Auction.NewLevel = '1';
    const WideChar newSuit = NewBiddableSuit();
    if (AdjPts >= 13 && newSuit != 'b' && a.AgreedStrain >= 'h' && a.AgreedStrain < newSuit) {
        strain = newSuit;
        decided = true;
    } else if (AdjPts >= 15 || (AdjPts >= 13 && a.AgreedStrain >= 'h')) {
        if (Auction.Contract.Level <= '2') {
            Auction.NewLevel = static_cast<WideChar>(Auction.Contract.Level + 2);
            MarkSideJumpBid();
        }
        strain = a.AgreedStrain;
        decided = true;
    } else {
        passNowF = true;
    }
    return true;
}

bool PassWithSpadesOverHearts(const RulesAValues& a, bool& passNowF)
{
    if (DbledCall.Strain >= 'h' || a.OwnLast.Strain != 's' || a.LastSuitLen < 3 || a.LastSuitLen > 4) return false;
    if (!PartnersDoubledCall() || a.OwnLast.Level > '3' || SideFirstBidSuit() != kHearts) return false;
    passNowF = true;
    return true;
}

bool NotrumpOverPartnersNotrump(const RulesAValues& a, bool& decided, WideChar& strain)
{
    if (Auction.Contract.Level > '2' || decided || DbledCall.Strain >= 'h' || a.OwnLast.Strain != 't') return false;
    if (!PartnersDoubledCall() || a.AgreedStrain != 'b' || HCP < 13 || HasVoid()) return false;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (oppSecond.Strain != OppLastSuit()) return false;
    BidA(decided, strain, 't', '1');
    return true;
}

bool JumpInLongMajorAfterOwnDouble(const RulesAValues& a, bool& decided, WideChar& strain)
{
    if (DbledCall.Strain >= 'h' || DbledCall.Strain != a.OwnLast.Strain || !Prefs.Advanced) return false;
    if (Auction.Contract.Level >= '3' || AdjPts < 16 || Doubler != BidLetter) return false;
    if (a.LongLen < 6 || a.LongLen + LongSuitQuality() < 9 || LongestSuit() >= 3 || a.LastSuitLen >= 5) return false;
    const i32 longest = LongestSuit();
    BidA(decided, strain, longest > 0 ? SuitToLetter(longest) : 't', '3');
    MarkSideJumpBid();
    return true;
}

bool SupportDoubledMinor(const RulesAValues& a, bool& decided, WideChar& strain)
{
    if (DbledCall.Strain >= 'h' || DbledCall.Strain != a.OwnLast.Strain || a.LastSuitLen < 3 || a.LastSuitLen > 4)
        return false;
    if (!PartnersDoubledCall() || a.OwnLast.Level > '3' || StopsOppSuit(false)) return false;
    strain = a.OwnLast.Strain;
    SetSideAgreedSuit(strain);
    decided = true;
    return true;
}

} // namespace

void OpenRad5RulesA(bool& decided, bool& passNowF, WideChar& strain)
{
    RulesAValues a{};
    a.AgreedStrain = SideAgreedSuit();
    SideLastCall(a.OwnLast);
    a.LongLen = LongestSuitLen();
    LenInSideLastCallSuit(a.LastSuitLen);
    AuctionSuit1 = LetterToSuit(DbledCall.Strain);
    if (RaiseDoubledMajor(a, decided, strain) || NotrumpOverDoubledMinor(a, decided, strain) ||
        RaiseMajorOverDoubledMinor(a, decided, strain) || AgreedSuitWithLength(a, decided, passNowF, strain) ||
        PassWithSpadesOverHearts(a, passNowF) || NotrumpOverPartnersNotrump(a, decided, strain) ||
        JumpInLongMajorAfterOwnDouble(a, decided, strain))
        return;
    SupportDoubledMinor(a, decided, strain);
}

bool InvertedMinorRaiseAgreed()
{
    if (OppOvercaller() != ' ' || !IsConvOn("VelInvMinorR")) return false;
    TCallRec second;
    SideSecondBid(second);
    if (second.Level != '2' || second.Strain >= 'h') return false;
    if (!IsMinorStrain(SideAgreedSuit()) || SideOvercaller() != ' ') return false;
    return LhoIsPassedHand();
}

bool HasSideSuitWithoutTwoHonours()
{
    const i32 agreed = SideAgreedSuitNum();
    static constexpr i32 kOrder[] = {kSpades, kHearts, kClubs, kDiamonds};
    for (i32 suit : kOrder) {
        if (suit == agreed) continue;
        if (HandRank(suit, 3) != 0 && HandRank(suit, 5) == 0 && HandRank(suit, 2) < kQueen) return true;
    }
    return false;
}

} // namespace kestrix
