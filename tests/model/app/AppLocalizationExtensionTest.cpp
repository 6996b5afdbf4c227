/*
 * Looks a key up through the app context in three states: no localization, a null one and a real
 * one.
 */
#include "model/app/AppLocalizationExtension.hpp"

#include <gtest/gtest.h>

#include "model/app/Localization.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

TEST(AppLocalizationExtensionTest, LabelReadBeforeTheTextsExistGivesNothingInsteadOfFailing) {
    Contexts contexts;
    EXPECT_EQ(AppLocalizationExtension::Current(contexts.app()), nullptr);
    EXPECT_EQ(AppLocalizationExtension::Localize(contexts.app(), "Settings.Title"), std::nullopt);

    contexts.app().SetLocalization(nullptr);
    EXPECT_EQ(AppLocalizationExtension::Localize(contexts.app(), "Settings.Title"), std::nullopt);

    Localization texts("Settings.Title = Settings", "");
    // The context receives the address of a local, so texts has to stay alive until the lookup
    // below is done.
    contexts.app().ReplaceLocalization(&texts);
    EXPECT_EQ(AppLocalizationExtension::Localize(contexts.app(), "Settings.Title"), "Settings");
}

}  // namespace
