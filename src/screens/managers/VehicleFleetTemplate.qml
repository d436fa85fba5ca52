import Vusk

VehicleFleet {
    hasAnimator: true
    autoDismissOnButtonBack: false
    buttonBack: page.backButton

    Page { id: page; title: "Profile/Fleet" }
}
