earlier
