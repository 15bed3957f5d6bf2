#include "core/conventions.h"

#include <cstdio>
#include <cstdlib>

#include "core/sides.h"
#include "core/state.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {

const ConvKey& FindKey(std::string_view key)
{
    if (const int i = ConvKeyIndex(key); i >= 0) return kConvKeys[i];
    std::fprintf(stderr, "kestrix: unknown convention key \"%.*s\"\n", static_cast<int>(key.size()), key.data());
    std::abort();
}

} // namespace

TPrefsRec ConvCards;

void StartDealConventions() { ConvCards = Prefs; }

bool OwnCardConvOn(std::string_view key) { return ConvCards.*(FindKey(key).Own) != 0; }

bool EnemyCardConvOn(std::string_view key) { return ConvCards.*(FindKey(key).Enemy) != 0; }

bool IsConvOn(ConvName key)
{
    if (BidSeat == 1 || BidSeat == 3) return ConvCards.*(key.Entry().Own) != 0;
    if (BidSeat == 2 || BidSeat == 4) return ConvCards.*(key.Entry().Enemy) != 0;
    return false;
}

bool IsEnemyConvOn(ConvName key)
{
    if (BidSeat == 1 || BidSeat == 3) return ConvCards.*(key.Entry().Enemy) != 0;
    if (BidSeat == 2 || BidSeat == 4) return ConvCards.*(key.Entry().Own) != 0;
    return false;
}

void SwitchSideToGerber()
{
    TSlamConvSaveRec& s = SlamConvSave;
    if (BidSeat == 1 || BidSeat == 3) {
        s.SplinterF = ConvCards.SplinterF;
        s.RKCF = ConvCards.RKCF;
        s.BkWdEnabledF = ConvCards.BkWdEnabledF;
        s.GerberF = ConvCards.GerberF;
        s.BlackWoodF = ConvCards.BlackWoodF;
        ConvCards.SplinterF = 0;
        ConvCards.SlamAsLoadedF = 0;
        ConvCards.BlackWoodF = 0;
        ConvCards.GerberF = 1;
        ConvCards.BkWdEnabledF = 0;
        GerberAsker = BidLetter;
        s.SwitchedNS = true;
        if (SideAgreedSuit() == 'b') ConvCards.RKCF = 0;
    } else if (BidSeat == 2 || BidSeat == 4) {
        s.EnemySplinterF = ConvCards.EnemySplinterF;
        s.EnemyRKCF = ConvCards.EnemyRKCF;
        s.EnemyBkWdEnabledF = ConvCards.EnemyBkWdEnabledF;
        s.EnemyGerberF = ConvCards.EnemyGerberF;
        s.EnemyBlackWoodF = ConvCards.EnemyBlackWoodF;
        ConvCards.EnemySplinterF = 0;
        ConvCards.EnemySlamAsLoadedF = 0;
        ConvCards.EnemyBlackWoodF = 0;
        ConvCards.EnemyGerberF = 1;
        ConvCards.EnemyBkWdEnabledF = 0;
        GerberAsker = BidLetter;
        s.SwitchedEW = true;
        // North-South's agreed strain decides here: the East-West ask keeps
        // key cards only when North-South have agreed a strain.
        if (OppAgreedSuit() == 'b') ConvCards.EnemyRKCF = 0;
    } else {
        return;
    }
    if (Prefs.AGerbF) GerberAlert = true;
}

void RestoreSlamConvs()
{
    TSlamConvSaveRec& s = SlamConvSave;
    if (s.SwitchedNS) {
        ConvCards.BlackWoodF = s.BlackWoodF;
        ConvCards.SplinterF = s.SplinterF;
        ConvCards.GerberF = s.GerberF;
        ConvCards.BkWdEnabledF = s.BkWdEnabledF;
        ConvCards.RKCF = s.RKCF;
        s.SwitchedNS = false;
        GerberAlert = false;
    }
    if (s.SwitchedEW) {
        ConvCards.EnemyBlackWoodF = s.EnemyBlackWoodF;
        ConvCards.EnemySplinterF = s.EnemySplinterF;
        ConvCards.EnemyGerberF = s.EnemyGerberF;
        ConvCards.EnemyBkWdEnabledF = s.EnemyBkWdEnabledF;
        ConvCards.EnemyRKCF = s.EnemyRKCF;
        s.SwitchedEW = false;
        GerberAlert = false;
    }
    GerberAsker = 'b';
}

} // namespace kestrix
