// The small vocabulary the rules on the user's later calls share: the
// user's call (U), the last bid before it (P), the contract (C), the view
// of the side's calls taken on entry, letter tests on strains, and the few
// records several rules make (cue marks, the forcing and Blackwood records).
// For the flow's own rule files only.
#pragma once

#include "bidding/slam/ace_ask_answers.h"
#include "core/alert_flags.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/user_call_process.h"

namespace kestrix::usercall {

inline const UserCallView& V() { return CurrentUserCallView(); }
inline const TCallRec& U() { return HumanBid; }
inline const TCallRec& P() { return Auction.LastBid; }
inline const TCallRec& C() { return Auction.Contract; }

inline bool Blank(WideChar c) { return c == ' ' || c == 0; }
inline bool IsMinor(WideChar s) { return s == 'c' || s == 'd'; }
inline bool IsMajor(WideChar s) { return s == 'h' || s == 's'; }
inline bool IsSuitLetter(WideChar s) { return IsMinor(s) || IsMajor(s); }
// The six letters the agreed strain and the user's strain are read against.
inline bool IsStrainLetter(WideChar s) { return IsSuitLetter(s) || s == 't' || s == 'p'; }
inline bool Is(const TCallRec& c, WideChar level, WideChar strain) { return c.Level == level && c.Strain == strain; }
inline bool HasLevel(const TCallRec& c) { return c.Level >= '1' && c.Level <= '7'; }
inline bool IsSuitBid(const TCallRec& c) { return HasLevel(c) && IsSuitLetter(c.Strain); }
inline bool IsNotrumpBid(const TCallRec& c) { return HasLevel(c) && c.Strain == 't'; }
inline WideChar Up(WideChar c, int n) { return static_cast<WideChar>(c + n); }
inline bool UserBid() { return HasLevel(U()); }
inline bool ByPartner(const TCallRec& c) { return c.By == PartnerLetter(); }
inline bool PartnerMadeP() { return ByPartner(P()); }
// Made by an opponent: not the side's, not a double or redouble, not blank.
inline bool ByOpponent(const TCallRec& c)
{
    return !Blank(c.By) && c.By != 'S' && c.By != 'N' && c.By != 'D' && c.By != 'Z';
}
inline bool MalowanOnSide() { return MalowanBidder == 'N' || MalowanBidder == 'S'; }
inline bool NoAsker() { return (BlackwoodAsker == 'b' || Blank(BlackwoodAsker)) && (GerberAsker == 'b' || Blank(GerberAsker)); }
inline bool IsAsker(WideChar who) { return who != 'b' && !Blank(who); }
// The opponents have named no suit: their last suit is blank.
inline bool OppNamedNoSuit() { return Blank(OppLastSuit()); }
inline bool SplinterBy(WideChar who) { return SplinterBid.Bidder == who; }
// The opponents have bid (a suit or notrump) or called at all.
inline bool OppsHaveBid() { return !Blank(V().O1.Level); }
inline bool OppsHaveCalled() { return !Blank(V().O1.By); }
inline bool NoNegDoubler() { return Blank(NegDoubler) || NegDoubler == '0'; }

inline void Raise(bool& flag, std::uint8_t TPrefsRec::*pref)
{
    if (Prefs.*pref) flag = true;
}

// South holds at least n cards of the suit of `strain`.
inline bool Holds(int n, WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return IsSuit(s) && n >= 1 && n <= 13 && BidHand[s][n].Rank != 0;
}
// South's top card in the suit of `strain` is the ace.
inline bool TopIsAce(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return IsSuit(s) && BidHand[s][1].Rank == kAce;
}

inline void MarkUS() { MarkSuitCueBid(U().Strain); }
inline void KingMarkUS() { MarkKingCueBid(U().Strain); }
// The ace test: marks `strain` as cued when South's top card there is the
// ace; it leaves the suit examined in CurSuit.
inline void AceMark(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    if (!IsSuit(s)) return;
    CurSuit = s;
    if (TopIsAce(strain)) MarkSuitCueBid(strain);
}
inline void ForcingRecord()
{
    SetSideFlag(true);
    SetSideCallFlag();
}
inline void BlackwoodRecord()
{
    Raise(BlackwoodAlert, &TPrefsRec::ABlackwF);
    if (IsConvOn("BlackWoodF")) BlackwoodAsker = 'S';
}
// The user's splinter, the side agreeing `agreed`.
inline void SplinterRecord(WideChar agreed)
{
    SetSideFlag(true);
    SplinterBid = TSplinterRec{'S', U().Strain};
    Raise(SplinterAlert, &TPrefsRec::ASplintB);
    SetSideAgreedSuit(agreed);
}
inline void GerberSwitchWhenBlackwood()
{
    if (IsConvOn("BlackWoodF")) SwitchSideToGerber();
}
// The answer to a four-level ace ask (`ask`): U not notrump, or 4NT with
// Gerber, or 5NT without it.
inline bool AnswersFourLevelAsk(const TCallRec& ask)
{
    const bool askFits = (Is(ask, '4', 't') && IsConvOn("BlackWoodF")) ||
                         (Is(ask, '4', 'c') && !IsConvOn("SplinterF") && IsConvOn("GerberF"));
    const bool gerber = IsConvOn("GerberF");
    const bool answerFits = U().Strain != 't' || (Is(U(), '4', 't') && gerber) || (Is(U(), '5', 't') && !gerber);
    return askFits && IsStrainLetter(U().Strain) && answerFits;
}
// The user's answer to partner's four-level ace ask `ask` (one of the
// side's bids) while no cue bids run: the aces shown, the slam stage begun.
inline void AnswerPartnersAceAskIn(const TCallRec& ask)
{
    if (V().CueBid || V().B1.Strain == 't' || ask.Level != '4' || !AnswersFourLevelAsk(ask)) return;
    RecordUserAceAnswer();
    StartSlamStage();
}
// Ends the bid's reading: the contract becomes the last bid and the user
// its bidder.
inline void NoteUserLastBid()
{
    SaveLastBid();
    LastBidderLetter = 'S';
}

} // namespace kestrix::usercall
