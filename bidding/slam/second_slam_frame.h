// The working values of the second slam decider, read once at entry and
// shared by its rule groups, and the outcomes its rules write.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/state.h"

namespace kestrix::second_slam {

struct SecondSlamFrame {
    bool& Done;
    bool& PassWanted;
    WideChar& X;        // the strain of the call chosen
    i32 KC = 0;         // key cards held: the aces, plus the trump king
    TCallRec LC{};      // the side's last call (partner's answer, as a rule)
    WideChar AG = 'b';  // the agreed strain, 'b' for none
    i32 AGNum = 0;      // its suit number, 0 for none
    TCallRec F{};       // the side's first to fourth bids
    TCallRec S2{};
    TCallRec T3{};
    TCallRec B4{};
    i32 LS = 0;         // the strictly longest suit, 0 when the length is shared
    i32 LL = 0;         // its length, 0 when shared
    WideChar LSL = 't'; // its letter, 't' when shared
    bool TOO = false;   // the side's two-over-one flag
    i32 KS = 0;         // the step of the last key-card answer
    i32 PK = 0;         // the key cards partner's answer showed

    // n X: the level cell and the strain, nothing else.
    void Call(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        X = strain;
    }
    // finish: the choice stands and the sequence ends.
    void Finish() { CloseSlamConv(Done); }
    // done: the choice stands; the caller's closing step goes on with it.
    void MarkDone() { Done = true; }
};

// The shared reads of the rule groups.
inline bool Agreed(const SecondSlamFrame& f) { return f.AG != 'b'; }
inline bool AgreedMinor(const SecondSlamFrame& f) { return f.AG == 'c' || f.AG == 'd'; }
inline bool AgreedMajor(const SecondSlamFrame& f) { return f.AG == 'h' || f.AG == 's'; }
inline bool PartnerOpened(const SecondSlamFrame& f) { return f.F.By == PartnerLetter(); }
inline bool SeatOpened(const SecondSlamFrame& f) { return f.F.By == BidLetter; }
inline i32 TrumpCard(const SecondSlamFrame& f, i32 k) { return RankAt(f.AGNum, k); }
inline i32 LongCard(const SecondSlamFrame& f, i32 k) { return RankAt(f.LS, k); }
inline bool LongSuitIsAgreed(const SecondSlamFrame& f) { return f.LS != 0 && f.LS == f.AGNum; }
// The key cards of both hands by the answer's step, and by the count the
// answer showed.
inline i32 KeyCardsByStep(const SecondSlamFrame& f) { return f.KS + f.KC; }
inline i32 KeyCardsByCount(const SecondSlamFrame& f) { return f.PK + f.KC; }
// The partnership's kings as far as partner's answer shows them.
i32 PartnershipKings();
// The rank of the first singleton's only card (0 without a singleton).
inline i32 SingletonCard() { return CardOfStrain(FirstSingletonStrain(), 1); }
// A singleton that is not the king, queen or jack.
inline bool CleanSingleton() { return HasSingletonNotHonour(); }
// The side's notrump range as a strong balanced responder reads it.
inline bool NotrumpRangeForGrand() { return AtLeastByRange(HCP, 19, 16, 15); }
// Four queens, or a doubleton with two queens beside it whose top card is
// not the queen: the queens fill the gaps a notrump grand needs.
bool QueensForNotrumpGrand();

// The rules after a key-card answer made by neither partner. The table
// always decides (its last rule passes).
void NoKeycardAnswerRules(SecondSlamFrame& f);

} // namespace kestrix::second_slam
