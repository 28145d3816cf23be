#pragma once

#include "platform/core/Deferral.h"
#include "platform/core/TypeName.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

class IComponentConnector;
class Page;

struct LaunchActivatedEventArgs {
    QString Arguments;
};

struct SuspendingEventArgs {
    /// The platform lets the application go once the handlers have returned; the deferral only says so.
    struct Operation {
        Deferral GetDeferral() const { return {}; }
    } SuspendingOperation;
};

/// How the frame makes a page of a type that it knows only by name.
struct XamlType {
    TypeName Name;
    std::unique_ptr<Page> (*ActivateInstance)();
};

class Application : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Application>()>;

    Application();
    ~Application() override;

    /// Runs the application until its window is closed, and returns the exit code. When it is running already, that
    /// instance is launched again and this call returns at once. A start that fails is reported on standard error.
    static int Start(int argc, char** argv, const Factory& create);
    static Application& Current();
    static void LoadComponent(Page& page, IComponentConnector& connector, const QUrl& resource);

    void Exit();

    /// Null for a type that the markup does not know.
    virtual const XamlType* GetXamlType(TypeName type) = 0;

signals:
    /// Raised before the application ends.
    void Suspending(const platform::SuspendingEventArgs& e);

protected:
    virtual void OnLaunched(const LaunchActivatedEventArgs& e) = 0;

private:
    friend class ApplicationHost;
};

} // namespace platform
