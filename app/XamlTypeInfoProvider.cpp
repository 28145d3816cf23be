/*
 * Maps page names to functions that construct the pages. The list is filled once in the
 * constructor and not changed afterwards, which keeps the pointers returned by find valid while
 * the provider lives.
 */
#include "app/XamlTypeInfoProvider.h"

#include "app/PageTypes.h"
#include "app/pages/AboutPage.h"
#include "app/pages/AddStationPage.h"
#include "app/pages/EditStationPage.h"
#include "app/pages/MainPage.h"
#include "app/pages/Settings.h"

#include <algorithm>

namespace TunevaleUWP {
namespace {

// Gives all pages one function signature, since the address of a constructor cannot be taken.
template <class T>
std::unique_ptr<platform::Page> activate() {
    return std::make_unique<T>();
}

} // namespace

// A new page needs a row here; without it, find returns null for its name.
XamlTypeInfoProvider::XamlTypeInfoProvider()
    : _types{
          {PageTypes::MainPage, activate<MainPage>},
          {PageTypes::Settings, activate<Settings>},
          {PageTypes::AddStationPage, activate<AddStationPage>},
          {PageTypes::EditStationPage, activate<EditStationPage>},
          {PageTypes::AboutPage, activate<AboutPage>},
      } {}

const platform::XamlType* XamlTypeInfoProvider::find(platform::TypeName type) const {
    const auto found = std::ranges::find(_types, type, &platform::XamlType::Name);
    return found == _types.end() ? nullptr : &*found;
}

} // namespace TunevaleUWP
