/*
 * Declares the page about the application, whose elements arrive through connectElement and whose
 * texts are set at navigation.
 */
#pragma once

#include "app/pages/AppPage.h"
#include "platform/ui/Elements.h"

namespace TunevaleUWP {

class AboutPage final : public AppPage {
public:
    AboutPage();

private:
    void connectElement(int connectionId, QObject* target) override;
    void OnNavigatedTo(const platform::NavigationEventArgs& e) override;
    QCoro::Task<> rateus_Click();
    QCoro::Task<> feedback_Click();
    /// Opens the maker's web site.
    QCoro::Task<> Button_Click();

    // This and the elements below are set by connectElement while the markup loads, so they are
    // not to be used before InitializeComponent.
    platform::Image play;
    platform::TextBlock appName;
    platform::TextBlock appVer;
    platform::Button feedback;
    platform::Button rateus;
};

} // namespace TunevaleUWP
