#pragma once

// How a stored boolean is read back; the rule belongs to the key (see PreferenceKeys).
enum class BoolReadRule {
    // Only the integer 1 reads true; any other stored value reads false.
    TrueOnlyWhenOne,
    // Any stored value other than 0 reads true.
    TrueWhenNotZero,
};
