#pragma once

#include "platform/core/TypeName.h"
#include "platform/ui/Page.h"

#include <optional>
#include <vector>

namespace platform {

struct NavigationFailedEventArgs {
    TypeName SourcePageType;
};

/// Shows one page at a time. Its history holds page types, not pages.
class Frame : public QObject {
    Q_OBJECT

public:
    ~Frame() override;

    /// Null before the first navigation.
    Page* Content() const { return _content.get(); }
    std::optional<TypeName> CurrentSourcePageType() const;
    bool CanGoBack() const { return _history.size() > 1; }

    /// False when the page could not be constructed; the frame then shows what it showed.
    bool Navigate(TypeName pageType, const QString& parameter = {});
    void GoBack();

signals:
    /// Raised before the page's `OnNavigatedTo`.
    void Navigated(platform::Frame* sender);
    /// Raised while the failure is being handled, so that a receiver which throws can nest it.
    void NavigationFailed(const platform::NavigationFailedEventArgs& e);

private:
    struct Visit {
        TypeName pageType;
        QString parameter;
    };

    std::shared_ptr<Page> construct(TypeName pageType);
    /// Shows the page of the history's last visit.
    void show(const std::shared_ptr<Page>& page);

    std::vector<Visit> _history;
    std::shared_ptr<Page> _content;
};

} // namespace platform
