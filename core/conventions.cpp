#include "core/conventions.h"

#include <cstdint>

#include "core/sides.h"
#include "core/state.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {

struct ConvKey {
    std::string_view Key;
    std::uint8_t TPrefsRec::*Own;
    std::uint8_t TPrefsRec::*Enemy;
};

#define KX_CONV(name) {#name, &TPrefsRec::name, &TPrefsRec::Enemy##name}

// The conventions either card can switch, by key name.
constexpr ConvKey kConvKeys[] = {
    KX_CONV(Jacoby2NT),     KX_CONV(RKCF),         KX_CONV(Michaels2HigherF),
    KX_CONV(T12_14),        KX_CONV(T15_17),       KX_CONV(T16_18),
    KX_CONV(BlackWoodF),    KX_CONV(GerberF),      KX_CONV(VelInvMinorR),
    KX_CONV(JTBF),          KX_CONV(MajOnly),      KX_CONV(ModernTkOutResponseF),
    KX_CONV(TwoWeakBidF),   KX_CONV(TwoStrongBidF), KX_CONV(int_OvercallF),
    KX_CONV(weak_OvercallF), KX_CONV(MichaelsCueBF), KX_CONV(NwMinorF),
    KX_CONV(Forcing1NTF),   KX_CONV(DruryF),       KX_CONV(SplinterF),
    KX_CONV(NegDblF),       KX_CONV(SupportDbF),   KX_CONV(LmtRF),
    KX_CONV(HelpSuitGF),    KX_CONV(LebensohlF),   KX_CONV(NaturalF),
    KX_CONV(LandyF),        KX_CONV(RpstraF),      KX_CONV(BeckerF),
    KX_CONV(AstroF),        KX_CONV(BrozelF),      KX_CONV(D_O_N_TF),
    KX_CONV(CappellettiF),  KX_CONV(RevSignF),     KX_CONV(Transf_overF),
    KX_CONV(AmStdF),        KX_CONV(ACOLF),        KX_CONV(BenjF),
    KX_CONV(HerbF),
};

#undef KX_CONV

static_assert(sizeof(kConvKeys) / sizeof(kConvKeys[0]) == 40);

const ConvKey* FindKey(std::string_view key)
{
    for (const ConvKey& k : kConvKeys)
        if (k.Key == key) return &k;
    return nullptr;
}

} // namespace

bool OwnCardConvOn(std::string_view key)
{
    const ConvKey* k = FindKey(key);
    return k && Prefs.*(k->Own) != 0;
}

bool EnemyCardConvOn(std::string_view key)
{
    const ConvKey* k = FindKey(key);
    return k && Prefs.*(k->Enemy) != 0;
}

bool IsConvOn(std::string_view key)
{
    if (BidSeat == 1 || BidSeat == 3) return OwnCardConvOn(key);
    if (BidSeat == 2 || BidSeat == 4) return EnemyCardConvOn(key);
    return false;
}

bool IsEnemyConvOn(std::string_view key)
{
    if (BidSeat == 1 || BidSeat == 3) return EnemyCardConvOn(key);
    if (BidSeat == 2 || BidSeat == 4) return OwnCardConvOn(key);
    return false;
}

void SwitchSideToGerber()
{
    TSlamConvSaveRec& s = SlamConvSave;
    if (BidSeat == 1 || BidSeat == 3) {
        s.SplinterF = Prefs.SplinterF;
        s.RKCF = Prefs.RKCF;
        s.BkWdEnabledF = Prefs.BkWdEnabledF;
        s.GerberF = Prefs.GerberF;
        s.BlackWoodF = Prefs.BlackWoodF;
        Prefs.SplinterF = 0;
        Prefs.SlamAsLoadedF = 0;
        Prefs.BlackWoodF = 0;
        Prefs.GerberF = 1;
        Prefs.BkWdEnabledF = 0;
        GerberAsker = BidLetter;
        s.SwitchedNS = true;
        if (SideAgreedSuit() == 'b') Prefs.RKCF = 0;
    } else if (BidSeat == 2 || BidSeat == 4) {
        s.EnemySplinterF = Prefs.EnemySplinterF;
        s.EnemyRKCF = Prefs.EnemyRKCF;
        s.EnemyBkWdEnabledF = Prefs.EnemyBkWdEnabledF;
        s.EnemyGerberF = Prefs.EnemyGerberF;
        s.EnemyBlackWoodF = Prefs.EnemyBlackWoodF;
        Prefs.EnemySplinterF = 0;
        Prefs.EnemySlamAsLoadedF = 0;
        Prefs.EnemyBlackWoodF = 0;
        Prefs.EnemyGerberF = 1;
        Prefs.EnemyBkWdEnabledF = 0;
        GerberAsker = BidLetter;
        s.SwitchedEW = true;
        // North-South's agreed strain decides here: the East-West ask keeps
        // key cards only when North-South have agreed a strain.
        if (OppAgreedSuit() == 'b') Prefs.EnemyRKCF = 0;
    } else {
        return;
    }
    if (Prefs.AGerbF) GerberAlert = true;
}

void RestoreSlamConvs()
{
    TSlamConvSaveRec& s = SlamConvSave;
    if (s.SwitchedNS) {
        Prefs.BlackWoodF = s.BlackWoodF;
        Prefs.SplinterF = s.SplinterF;
        Prefs.GerberF = s.GerberF;
        Prefs.BkWdEnabledF = s.BkWdEnabledF;
        Prefs.RKCF = s.RKCF;
        s.SwitchedNS = false;
        GerberAlert = false;
    }
    if (s.SwitchedEW) {
        Prefs.EnemyBlackWoodF = s.EnemyBlackWoodF;
        Prefs.EnemySplinterF = s.EnemySplinterF;
        Prefs.EnemyGerberF = s.EnemyGerberF;
        Prefs.EnemyBkWdEnabledF = s.EnemyBkWdEnabledF;
        Prefs.EnemyRKCF = s.EnemyRKCF;
        s.SwitchedEW = false;
        GerberAlert = false;
    }
    GerberAsker = 'b';
}

} // namespace kestrix
