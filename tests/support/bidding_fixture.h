// Shared set-up of the bidding tests: a fresh deal state, a hand for the
// seat to act, the passes of the seats before it and the call it makes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"

namespace kestrix::test {

struct ConvSetting {
    const char* Key;  // a key of the preferences record
    int Value;
};

// Puts the preferences and the deal's convention cards back as they were
// when it was made: a row's settings hold for the row only.
class PrefsRestore {
public:
    PrefsRestore() : prefs_(Prefs), cards_(ConvCards) {}
    ~PrefsRestore()
    {
        Prefs = prefs_;
        ConvCards = cards_;
    }
    PrefsRestore(const PrefsRestore&) = delete;
    PrefsRestore& operator=(const PrefsRestore&) = delete;

private:
    TPrefsRec prefs_;
    TPrefsRec cards_;
};

// Sets keyed preference bytes (both cards use their own key names).
void SetConvs(const std::vector<ConvSetting>& settings);

// A new deal: the per-deal resets, an empty auction review, the dealer and
// the vulnerability; all four hands empty.
void FreshDeal(i32 dealer, bool vulNS = false, bool vulEW = false);

// Makes `seat` the seat to act (its letter, number and evaluation seat).
void ActAs(i32 seat);

// A fresh deal with `hand` dealt to `seat`, loaded for bidding as a decider
// loads it: the seat to act, BidHand, the suit lengths, HCP and TotalPts.
void LoadHand(i32 seat, const std::string& hand);

// The seats from the dealer up to `seat` pass, in turn.
void PassRoundTo(i32 seat);

// The newest call of the review list as text: "1S", "2N", "P", "X", "XX";
// "" when there is none.
std::string LastCallText();

// Deals `hand` to `seat`, lets the seats before it pass from `dealer`, runs
// the seat's partnership dispatcher and returns the call it made.
std::string CallOf(i32 seat, const std::string& hand, i32 dealer, bool vulNS = false, bool vulEW = false);

// Records `call` ("P", "1H", "2N", "X", "XX") for `seat` as a computer seat
// would make it: through the call makers, with the side's first, second and
// third bids booked. "XN" is a negative double, marked as the responder's
// rules mark it. A bid followed by 'M' ("2HM") is a Michaels cue bid,
// one followed by 'J' ("2NJ") a jump shift (a Jacoby 2NT).
// A double is for take-out while the doubler's side has
// made no bid, for penalty after. A notrump opening starts the side's
// notrump auction. Hands need not be dealt.
void ScriptCall(i32 seat, const std::string& call);

// The calls of `calls`, made in turn from the dealer of the deal in progress.
// Returns the seat to act after them.
i32 ScriptAuction(const std::vector<std::string>& calls);
// The same for an auction of the later rounds: the side's fifth and sixth
// bids are booked too, as the computer's call makers book them.
i32 ScriptLongAuction(const std::vector<std::string>& calls);

// A fresh deal with `hand` dealt to the seat that acts after `calls` (made
// in turn from `dealer`), the other hands given in `others` (seat, hand);
// runs that seat's partnership dispatcher and returns its call ("" none).
std::string CallAfter(const std::string& hand, i32 dealer, const std::vector<std::string>& calls,
                      bool vulNS = false, bool vulEW = false,
                      const std::vector<std::pair<i32, std::string>>& others = {});

// A fresh deal with `hand` dealt to the seat that acts after `calls` (made
// in turn from `dealer`), that seat made the seat to act and its hand loaded
// as a decider loads it. Returns the seat.
i32 SetUpTurn(const std::string& hand, i32 dealer, const std::vector<std::string>& calls, bool vulNS = false,
              bool vulEW = false);

// The seat that acts after `count` calls from `dealer`.
i32 SeatAfter(i32 dealer, std::size_t count);

} // namespace kestrix::test
