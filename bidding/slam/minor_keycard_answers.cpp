// The answers in the minor-suit key-card scheme: the answer to partner's
// ask in the agreed minor, by the steps above that minor, and the answer to
// the king ask that follows.
#include "bidding/slam/entries.h"

#include "bidding/common/keycard_marks.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/dopi_answer.h"
#include "bidding/slam/slam_marks.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The step answers: none, one, two without and with the trump queen, and
// three key cards; clubs agreed first, diamonds second.
struct MinorStep {
    WideChar Clubs;
    WideChar Diamonds;
    i32 Step;
};
constexpr MinorStep kNoKeyCard{'d', 'h', 0};
constexpr MinorStep kOneKeyCard{'h', 's', 1};
constexpr MinorStep kTwoWithoutQueen{'s', 't', 2};
constexpr MinorStep kTwoWithQueen{'t', 'c', 2};
constexpr MinorStep kThreeKeyCards{'s', 'c', 0};

void AnswerByStep(const MinorStep& step, bool clubs, WideChar& strain)
{
    strain = clubs ? step.Clubs : step.Diamonds;
    KeycardStep = step.Step;
}

} // namespace

void MinorKeyCardReply(WideChar& strain)
{
    ConsultManualIfOn();
    const WideChar agreed = SideAgreedSuit();
    if (!IsMinorStrain(agreed)) {
        // Not a minor-suit auction: the answer over the opponents' bid.
        // The callers only come here with a minor agreed.
        bool called = false;
        DOPIAnswer(strain, called);
        return;
    }
    const bool clubs = agreed == 'c';
    const i32 keyCards = CountAndShowHonours(kAce) + (HasTrumpKing() ? 1 : 0);
    switch (keyCards) {
    case 0: AnswerByStep(kNoKeyCard, clubs, strain); break;
    case 1: AnswerByStep(kOneKeyCard, clubs, strain); break;
    case 2:
        if (HasTrumpQueen()) {
            AnswerByStep(kTwoWithQueen, clubs, strain);
            RKCInUse = true;
        } else {
            AnswerByStep(kTwoWithoutQueen, clubs, strain);
        }
        break;
    case 3: AnswerByStep(kThreeKeyCards, clubs, strain); break;
    default: break;  // four or five: the strain the caller passed in stands
    }
    Auction.NewLevel = '1';
    StartSlamStage();
}

void MinorKingReply(WideChar& strain)
{
    const WideChar agreed = SideAgreedSuit();
    const WideChar ask = PartnerLastCallStrain();
    strain = agreed;
    if (agreed == 'd' && ask == 'h') {
        if (KingFirstOrSecond(kClubs)) strain = 'c';
        else if (KingFirstOrSecond(kSpades)) strain = 's';
        else if (KingFirstOrSecond(kHearts)) strain = 't';
    } else if (agreed == 'c' && ask == 'd') {
        if (KingFirstOrSecond(kHearts)) strain = 'h';
        else if (KingFirstOrSecond(kSpades)) strain = 's';
        else if (KingFirstOrSecond(kDiamonds)) strain = 't';
    }
    SetSideLevel2();
}

} // namespace kestrix
