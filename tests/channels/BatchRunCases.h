#pragma once

// Runs of the batch fill over all channels, shared by the rule's tests and the dialog's: the
// frequency written into a channel for a start, a step and a direction, on the 300-650 MHz model.
struct BatchRunCase
{
    const char *rx;
    const char *step;
    bool descending;
    int channel;
    const char *expected;
};

inline constexpr BatchRunCase BatchRunCases[] = {
    {"450.0", "12.5", false, 1, "450.00000"},
    {"450.0", "12.5", false, 2, "450.01250"},
    {"450.0", "12.5", false, 16, "450.18750"},
    {"470.0", "25.0", true, 1, "470.00000"},
    {"470.0", "25.0", true, 2, "469.97500"},
    {"470.0", "25.0", true, 16, "469.62500"},
    {"450.0", "6.25", false, 3, "450.01250"},
    {"450.0", "6.25", false, 4, "450.01875"},
    {"450.0", "5.00", false, 16, "450.07500"},
    // A start outside the model is clamped silently; the clamped value is the one that
    // advances, so a run past a limit keeps writing that limit.
    {"0.0", "12.5", false, 1, "300.00000"},
    {"0.0", "12.5", false, 2, "300.01250"},
    {"0.0", "12.5", true, 1, "300.00000"},
    {"0.0", "12.5", true, 16, "300.00000"},
    {"300.01", "25.0", true, 1, "300.01000"},
    {"300.01", "25.0", true, 2, "300.00000"},
    {"300.01", "25.0", true, 3, "300.00000"},
    {"649.99", "25.0", false, 2, "650.00000"},
    {"649.99", "25.0", false, 16, "650.00000"},
    {"700", "25.0", true, 2, "649.97500"},
};
