#pragma once

/// Stored values lost across a scripted sequence of hostile starts (see SettingsLoss.cpp);
/// prints one line per start to stdout.
int SettingsValuesLost();
