import TunevaleUWP

StationFormPage {
    viewModel: App.locator.EditStation
    title: "Изменение станции"
}
