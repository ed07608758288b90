#pragma once

/// Brings what is stored back into `GameController`.
namespace cricket::LoadPlayerPrefs {

/// The sound settings, which the sound manager is then told of.
void GetSettingsList();

/// The league's stage, match, overs and the user's team. The league's teams must be loaded.
void GetPremierLeagueTournamentList();

}  // namespace cricket::LoadPlayerPrefs
