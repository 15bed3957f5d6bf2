// The alert flags: one per alertable convention or bidding technique, raised
// by the rule that makes such a call and cleared when the user acknowledges
// the alert box and at the start of every deal. 0/false = not raised.
#pragma once

#include "core/state.h"

namespace kestrix {

extern bool MaxOvercallDblAlert, WeakJumpOvercallAlert, IntmJumpOvercallAlert, JumpShiftAlert;
extern bool ReverseBidAlert, BlackwoodAlert, CueBidAlert, GerberAlert, LeadDirDblAlert;
extern bool NegativeDblAlert, FourthSuitForcingAlert, PreemptAlert, SplinterAlert;
extern bool StaymanAlert, UnusualNTAlert, TransferAlert, TruscottAlert, TwoClubForceAlert;
extern bool TwoDiamondForceAlert, HerbertNegativeAlert, DoubleNegativeAlert, StrongTwoAlert;
extern bool AcolTwoBidAlert, WeakTwoAlert, TwoOverOneAlert, JumpBidAlert, GrandSlamForceAlert;
extern bool MichaelsCueBidAlert, LimitRaiseAlert, InvMinorRaiseAlert, ConsultManualAlert;
extern bool ReverseDruryAlert, UnderJumpShiftAlert, NwMinorForcingAlert, Jacoby2NTAlert;
extern bool HelpSuitAlert, SupportDblAlert, ResponsiveDblAlert, Forcing1NTAlert, LandyAlert;
extern bool RipstraAlert, BeckerAlert, AstroAlert, BrozelAlert, TransferOvercallAlert;
extern bool CappellettiAlert, DONTAlert, LebensohlAlert;
extern WideChar Gambling3NTAlert;  // the 3NT gambler's letter, '0' = none
// Alerts held as the caller's letter, ' ' = none.
extern WideChar MalowanBidder, DOPIBidder, MichaelsBidder;

} // namespace kestrix
