#pragma once

// Makes every localizable label read its key from the current texts. An empty key leaves the label's
// own text, so labels whose text the code sets are not blanked.
struct LabelTexts {
    static void Install();
};
