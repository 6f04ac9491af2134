#pragma once

// The check before the codeplug in memory goes to a radio, once for a write or a row of them:
// values the radio cannot take are refused and named; function settings out of range are
// listed, and brought into range (one step of the edit history) when the user agrees. True
// when the codeplug may be written.
bool CheckCodeplugBeforeWrite();
