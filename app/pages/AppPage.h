#pragma once

#include "platform/core/TypeName.h"
#include "platform/mvvm/Container.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Navigation.h"
#include "platform/ui/Page.h"

namespace TunevaleUWP {

/// What the five pages share. The constructor of each loads its markup with `InitializeComponent`, makes its own
/// subscriptions, and ends with `completeConstruction`.
class AppPage : public platform::Page, public platform::IComponentConnector, public platform::IComponentConnector2 {
public:
    void Connect(int connectionId, QObject* target) final;
    /// The pages use no compiled bindings.
    platform::IComponentConnector* GetBindingConnector(int, QObject*) final { return nullptr; }

protected:
    AppPage(platform::TypeName type, const QString& markupResource);

    void InitializeComponent();
    /// Subscribes to the phone's Back key and has the page's view model refresh itself.
    void completeConstruction();

    /// Keeps an element in its member and subscribes its handler. An unknown id is passed over.
    virtual void connectElement(int connectionId, QObject* target) = 0;
    /// Goes on to a new main page; only the main page does otherwise.
    virtual QCoro::Task<> HardwareButtons_BackPressed(platform::BackPressedEventArgs* e);

    template <class Service>
    static Service& fromContainer() {
        return platform::Container::Default().GetInstance<Service>();
    }

private:
    platform::TypeName _type;
    QUrl _markupResource;
    bool _contentLoaded = false;
};

} // namespace TunevaleUWP
