#pragma once

#include "model/ISettings.h"
#include "model/PageOpenedMessage.h"
#include "platform/mvvm/ViewModelBase.h"
#include "platform/ui/Brush.h"

#include <QtQml/qqmlregistration.h>

namespace TunevaleUWP::ViewModels {

/// What every view model has: the theme's brushes, and a refresh whenever its page is opened.
class PageViewModel : public platform::ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QColor Background READ backgroundForMarkup NOTIFY backgroundChanged)
    Q_PROPERTY(QColor Color READ colorForMarkup NOTIFY colorChanged)
    QML_ELEMENT
    QML_UNCREATABLE("The locator hands out the view models")

public:
    const platform::BrushPtr& Background() const { return _background; }
    void setBackground(platform::BrushPtr value) { Set("Background", _background, std::move(value)); }
    const platform::BrushPtr& Color() const { return _color; }
    void setColor(platform::BrushPtr value) { Set("Color", _color, std::move(value)); }

    /// Gives both brushes new objects in the colours of the theme that is stored.
    void applyTheme();

signals:
    void backgroundChanged();
    void colorChanged();

protected:
    PageViewModel(ClassLibrary::Services::ISettings& settings, platform::TypeName page);

    /// Reads from the settings what the page shows besides the theme.
    virtual void refresh() {}

    ClassLibrary::Services::ISettings& _settings;

private:
    void PageOpened(const ClassLibrary::Model::PageOpenedMessage& message);
    QColor backgroundForMarkup() const { return _background ? _background->Color : QColor(); }
    QColor colorForMarkup() const { return _color ? _color->Color : QColor(); }

    platform::TypeName _page;
    platform::BrushPtr _background;
    platform::BrushPtr _color;
};

} // namespace TunevaleUWP::ViewModels
