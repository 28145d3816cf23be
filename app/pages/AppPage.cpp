/*
 * Loads a page's markup, announces the page to its view model and answers the phone's Back key. A
 * page's constructor calls InitializeComponent first and completeConstruction last, so the message
 * goes out when the elements are connected.
 */
#include "app/pages/AppPage.h"

#include "app/PageTypes.h"
#include "model/PageOpenedMessage.h"
#include "platform/mvvm/Messenger.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/Frame.h"

using namespace platform;

namespace TunevaleUWP {

AppPage::AppPage(TypeName type, const QString& markupResource) : _type(type), _markupResource(markupResource) {}

void AppPage::InitializeComponent() {
    // The flag is set before loading starts, so a repeated call does nothing, even one made during
    // the load.
    if (!std::exchange(_contentLoaded, true))
        Application::LoadComponent(*this, *this, _markupResource);
}

void AppPage::Connect(int connectionId, QObject* target) {
    connectElement(connectionId, target);
    _contentLoaded = true;
}

void AppPage::completeConstruction() {
    // Asked first, because the class exists just on devices with such keys.
    if (ApiInformation::IsTypePresent("Windows.Phone.UI.Input.HardwareButtons"))
        subscribe(HardwareButtons::Current(), &HardwareButtons::BackPressed, &AppPage::HardwareButtons_BackPressed);
    Messenger::Default().Send(ClassLibrary::Model::PageOpenedMessage{.PageType = _type, .GoBack = false});
}

QCoro::Task<> AppPage::HardwareButtons_BackPressed(BackPressedEventArgs* e) {
    // Set before the first wait: the sender gets control back at co_await and would miss a later
    // change.
    e->Handled = true;
    const auto navigation =
        Dispatcher().RunAsync(CoreDispatcherPriority::Normal, [this] { Frame().Navigate(PageTypes::MainPage); });
    co_await navigation.Completed();
}

} // namespace TunevaleUWP
