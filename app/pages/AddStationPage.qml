import TunevaleUWP

StationFormPage {
    viewModel: App.locator.AddStation
    title: "Новая станция"
}
