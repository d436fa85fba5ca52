import Vusk

// The thing to do.
ChunkyButton {
    color: Theme.good
}
