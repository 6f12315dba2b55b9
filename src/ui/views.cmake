# sources of the views area
