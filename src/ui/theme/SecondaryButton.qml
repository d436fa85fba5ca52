import Vusk

// The way out, or an alternative.
ChunkyButton {
    color: Theme.paper
}
