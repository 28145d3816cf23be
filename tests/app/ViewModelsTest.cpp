/*
 * Checks when the view models announce a change, in which order they store it, and how a stored
 * logo text becomes a picture. The fixture records the names of raised properties, and
 * takeRaised() hands them over and clears the list, so each expectation covers only the steps
 * since the last call. Pages are not created: open() sends the message that announces one, and the
 * view models react to that.
 */
#include "app/PictureConverter.h"
#include "app/ViewModelLocator.h"
#include "model/Settings.h"
#include "platform/mvvm/Messenger.h"
#include "platform/storage/ApplicationData.h"
#include "tests/support/Stations.h"
#include "tests/support/Wait.h"

using namespace TunevaleUWP;
using namespace TunevaleUWP::ViewModels;

namespace {

class ViewModelsTest : public testing::Test {
protected:
    void watch(const platform::ViewModelBase* viewModel) {
        // The locator serves as the context object, so the connection ends with the fixture and
        // the lambda cannot run on a destroyed test.
        QObject::connect(viewModel, &platform::ViewModelBase::PropertyChanged, &locator,
                         [this](const QString& name) { _raised << name; });
    }

    QString takeRaised() { return std::exchange(_raised, {}).join(' '); }

    static void open(platform::TypeName page) {
        platform::Messenger::Default().Send(ClassLibrary::Model::PageOpenedMessage{page});
    }

    const ViewModelLocator locator;
    ClassLibrary::Services::Settings settings;

private:
    QStringList _raised;
};

TEST_F(ViewModelsTest, ASetterNotifiesOnlyOfAChangeAndComparesRecordsByIdentity) {
    MainViewModel& main = *ViewModelLocator::MainPage();
    watch(&main);
    const auto record = std::make_shared<RadioClass>();

    // These three values equal the current ones, so nothing may be raised.
    main.setStations(main.Stations());
    main.setLogoImageSource(std::nullopt);
    main.setPlayerVisibility(platform::Visibility::Visible);
    EXPECT_EQ(takeRaised(), "");

    main.setCurrentStation(record);
    main.setCurrentStation(record);
    // The new record has the same empty fields but is another object, which is enough for a second
    // notification. Likewise "" differs from the absent logo source.
    main.setCurrentStation(std::make_shared<RadioClass>());
    main.setLogoImageSource("");
    main.setLogoImageSource("");
    EXPECT_EQ(takeRaised(), "CurrentStation CurrentStation LogoImageSource");
}

TEST_F(ViewModelsTest, AViewModelAnswersOnlyItsOwnPage) {
    watch(ViewModelLocator::MainPage());
    open(PageTypes::AboutPage);
    EXPECT_EQ(takeRaised(), "");
    // Reading a setting for the first time stores its default. The missing key therefore proves
    // that the main page's view model read nothing.
    EXPECT_FALSE(platform::ApplicationData::Current().LocalSettings().Lookup("isDark"));

    settings.setIsDarkTheme(true);
    settings.setPopular(false);
    open(PageTypes::MainPage);
    EXPECT_EQ(takeRaised(), "Popular Background Color");
    EXPECT_EQ(ViewModelLocator::MainPage()->Background()->Color, Qt::black);
    open(PageTypes::MainPage);
    // Popular has not changed since the last opening and stays silent, while the background is
    // announced again.
    EXPECT_EQ(takeRaised(), "Background Color");
}

TEST_F(ViewModelsTest, ASwitchNotifiesFirstAndThenWritesThrough) {
    SettingsViewModel& viewModel = *ViewModelLocator::Settings();
    // The view model starts with false, so this is no change for it, and the stored default of
    // true remains.
    viewModel.setPopular(false);
    EXPECT_TRUE(settings.Popular()) << "an unchanged value is not written";

    std::optional<bool> storedWhenNotified;
    QObject::connect(&viewModel, &SettingsViewModel::PropertyChanged, &locator,
                     [&] { storedWhenNotified = settings.IsDarkTheme(); });
    viewModel.setIsDarkTheme(true);
    // The listener still reads the old value, so the notification comes before the write.
    EXPECT_EQ(storedWhenNotified, false);
    EXPECT_TRUE(settings.IsDarkTheme());
}

TEST(PictureConverterTest, GivesTheDefaultLogoForNoTextAndDoesNotConvertBack) {
    const Helper::PictureConverter converter;
    const auto convert = [&](const QVariant& value) { return converter.Convert(value).value<platform::BitmapImage>(); };

    EXPECT_EQ(convert({}).UriSource(), QUrl("ms-appx:///Assets/Icons/Logo.png"));
    EXPECT_EQ(convert(platform::toBindingValue(std::nullopt)), convert({}));
    EXPECT_EQ(convert("???"), convert({}));
    // Only a missing text gives the default logo; an empty one gives an empty picture.
    EXPECT_EQ(convert(QString("")), platform::BitmapImage());
    EXPECT_THROW(converter.ConvertBack({}), platform::NotImplementedError);
}

} // namespace
